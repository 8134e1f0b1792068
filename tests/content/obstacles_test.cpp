/*
 * Holds each obstacle model, in every theme, against the footprint of its type. The parts of a
 * model are first merged into one triangle count, one box and one verdict on sliding, and these
 * are then compared with the footprint's measures. How much is compared depends on the footprint's
 * shape.
 */
#include "content/obstacles/obstacles.h"

#include <gtest/gtest.h>

#include "content/obstacles/footprints.h"
#include "engine/render/mesh_renderer.h"

namespace tandril::content {
namespace {

// Whether anything is drawn in the part of the lane that a sliding hero passes through.
bool BlocksASlide(const Mesh& mesh) {
    // Depth is not limited, so a vertex anywhere along the model's length counts.
    return std::ranges::any_of(mesh.Vertices(),
                               [](const Vertex& v) { return std::abs(v.position.x) < 0.45f && v.position.y < 0.6f; });
}

// A long model comes in parts; together they are what the player sees. An enemy brings a figure of its own.
struct WholeModel {
    int triangles = 0;
    Bounds bounds;
    bool blocksASlide = false;
};

WholeModel WholeModelOf(SceneObject& root) {
    const SceneObject* model = root.Find("Model");
    const auto parts =
        model ? model->GetAllInChildren<MeshRenderer>() : std::vector{root.GetInChildren<MeshRenderer>()};
    // The box starts from the first part so that no default bounds get mixed in. Parts are joined
    // by their local bounds without a transform, so they are expected to share one origin.
    WholeModel whole{.bounds = parts.at(0)->mesh->LocalBounds()};
    for (const MeshRenderer* part : parts) {
        whole.triangles += part->mesh->TriangleCount();
        whole.bounds.Include(part->mesh->LocalBounds().min);
        whole.bounds.Include(part->mesh->LocalBounds().max);
        whole.blocksASlide = whole.blocksASlide || BlocksASlide(*part->mesh);
    }
    return whole;
}

TEST(Obstacles, EveryModelShowsWhatItsFootprintAsks) {
    // One counter covers all pairs: the quotient picks the theme and the remainder the type, so
    // index kObstacleTypeCount is the first type of the second theme.
    for (std::size_t index = 0; index < kThemeCount * kObstacleTypeCount; ++index) {
        const auto type = static_cast<HLObstacleType>(index % kObstacleTypeCount);
        const Footprint& footprint = FootprintOf(type);
        SceneObject& root = Instantiate(ObstacleTemplate(static_cast<enCellTheme>(index / kObstacleTypeCount), type));
        SCOPED_TRACE(root.Name());
        const WholeModel model = WholeModelOf(root);
        const Bounds& bounds = model.bounds;
        // The budget grows with length: a footprint 10 long allows fewer than 950 triangles.
        EXPECT_LT(model.triangles, 550 + 40 * footprint.length);

        switch (footprint.shape) {
            case Shape::Arch:
            // Arches and bars must leave room for a slide, then fall through to the measurements
            // that they share with the other solid shapes.
            case Shape::Bar: EXPECT_FALSE(model.blocksASlide); [[fallthrough]];
            case Shape::Wall:
            case Shape::Hurdle:
            case Shape::Ramp:
            case Shape::Vehicle:
                EXPECT_NEAR(bounds.max.y, footprint.height, footprint.shape == Shape::Hurdle ? 0.25f : 0.5f);
                EXPECT_NEAR(bounds.Size().x, footprint.width, 0.4f);
                // With road works the model begins before the obstacle itself, at minus the gap
                // and the works' length; otherwise it begins at 0.
                EXPECT_NEAR(bounds.min.z, footprint.worksLength > 0 ? -kWorksGap - footprint.worksLength : 0, 0.45f);
                EXPECT_NEAR(bounds.max.z, footprint.length, 0.45f);
                EXPECT_LT(bounds.min.y, 0.1f);
                break;
            // The remaining shapes are held to the triangle budget alone.
            default: break;
        }
        DestroyNow(&root);
    }
}

}  // namespace
}  // namespace tandril::content
