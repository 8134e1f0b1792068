#include "content/obstacles/obstacles.h"

#include <gtest/gtest.h>

#include "content/obstacles/footprints.h"
#include "engine/render/mesh_renderer.h"

namespace tandril::content {
namespace {

// Whether anything is drawn in the part of the lane that a sliding hero passes through.
bool BlocksASlide(const Mesh& mesh) {
    return std::ranges::any_of(mesh.Vertices(),
                               [](const Vertex& v) { return std::abs(v.position.x) < 0.45f && v.position.y < 0.6f; });
}

TEST(Obstacles, EveryModelShowsWhatItsFootprintAsks) {
    for (std::size_t index = 0; index < kThemeCount * kObstacleTypeCount; ++index) {
        const auto type = static_cast<HLObstacleType>(index % kObstacleTypeCount);
        const Footprint& footprint = FootprintOf(type);
        SceneObject& root = Instantiate(ObstacleTemplate(static_cast<enCellTheme>(index / kObstacleTypeCount), type));
        SCOPED_TRACE(root.Name());
        const Mesh& mesh = *root.GetInChildren<MeshRenderer>()->mesh;
        const Bounds bounds = mesh.LocalBounds();
        EXPECT_LT(mesh.TriangleCount(), 550 + 40 * footprint.length);

        switch (footprint.shape) {
            case Shape::Arch:
            case Shape::Bar: EXPECT_FALSE(BlocksASlide(mesh)); [[fallthrough]];
            case Shape::Wall:
            case Shape::Hurdle:
            case Shape::Ramp:
            case Shape::Vehicle:
                EXPECT_NEAR(bounds.max.y, footprint.height, footprint.shape == Shape::Hurdle ? 0.25f : 0.5f);
                EXPECT_NEAR(bounds.Size().x, footprint.width, 0.4f);
                EXPECT_NEAR(bounds.min.z, footprint.worksLength > 0 ? -kWorksGap - footprint.worksLength : 0, 0.45f);
                EXPECT_NEAR(bounds.max.z, footprint.length, 0.45f);
                EXPECT_LT(bounds.min.y, 0.1f);
                break;
            default: break;
        }
        DestroyNow(&root);
    }
}

}  // namespace
}  // namespace tandril::content
