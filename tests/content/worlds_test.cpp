/*
 * Builds the tiles, sky and hub of the themed worlds and checks them by geometry and by rendered
 * picture. EveryTile gathers a theme's templates, and the helpers after it decide whether a mesh
 * blocks the way or lies on the next tile's road. WorldTest runs once per theme: first over each
 * tile alone, then over short tracks seen through a preview camera. The remaining tests cover
 * variation between instances and the hub's layout, on which the menus depend.
 */
#include "content/worlds/worlds.h"

#include <gtest/gtest.h>

#include "content/worlds/stretch.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene_object.h"
#include "player/runner.h"
#include "support/preview.h"
#include "track/world/game_constants.h"

namespace tandril::content {
namespace {

std::vector<TemplatePtr> EveryTile(const TandrilRunEnvironments& sets) {
    std::vector<TemplatePtr> tiles;
    for (const auto& set : {sets.Inner, sets.Outer, sets.Park, sets.Tunnel}) {
        tiles.insert(tiles.end(),
                     {set->StraightTile1, set->StraightTile2, set->StraightTile3, set->StraightTile4,
                      set->StraightTile1, set->HomeTile, set->StartTile, set->ResurectTile, set->TransitionTileInner,
                      set->TransitionTileOuter, set->TransitionTilePark, set->TransitionTileTunnel});
    }
    // A set may leave some of its tiles null, and those have nothing to instantiate.
    std::erase(tiles, nullptr);
    return tiles;
}

/// Where the hero or the camera may be, from a slide in an outer lane to the top of a spring.
bool IsInTheWay(Vec3 point) {
    // The lower bound lies just above zero so that the road's own surface does not count as an
    // obstacle.
    return std::abs(point.x) < 2.1f && point.y > 0.019f && point.y < 7.1f;
}

/// Two roads in one place flicker.
bool IsOnANeighboursRoad(const Vertex& vertex) {
    const Vec3 distance = glm::abs(vertex.position);
    // Positions are relative to the tile's middle, so its road ends at half a tile length. The
    // extra 0.1 allows a slight overlap at the seam.
    return distance.x < 2.1f && distance.y < 0.1f && distance.z > kTileLength / 2 + 0.1f;
}

std::optional<Vec3> FirstIntrusion(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.Indices().size(); ++i) {
        const Vec3 corner = mesh.Vertices()[mesh.Indices()[i]].position;
        // The third corner of a triangle wraps round to the first: indices 3, 4 and 5 give the
        // edges 3-4, 4-5 and 5-3.
        const Vec3 next = mesh.Vertices()[mesh.Indices()[i % 3 == 2 ? i - 2 : i + 1]].position;
        // The midpoint catches an edge that crosses the way with both ends outside it. A beam from
        // x -3 to 3 at height 2 has its middle at x 0, which is in the way.
        for (Vec3 point : {corner, (corner + next) / 2.0f}) {
            if (IsInTheWay(point)) return point;
        }
    }
    return std::nullopt;
}

class WorldTest : public testing::TestWithParam<enCellTheme> {};

TEST_P(WorldTest, EveryTileHasGroundLeavesTheWayClearAndKeepsToItsBudget) {
    for (const TemplatePtr& source : EveryTile(BuildTileSets(GetParam()))) {
        SCOPED_TRACE(source->name);
        SceneObject& tile = Instantiate(source);
        const Mesh& mesh = *tile.Get<MeshRenderer>()->mesh;
        EXPECT_LT(mesh.TriangleCount(), 7000);
        EXPECT_FALSE(std::ranges::any_of(mesh.Vertices(), IsOnANeighboursRoad));
        if (const auto at = FirstIntrusion(mesh))
            ADD_FAILURE() << "scenery at " << at->x << ", " << at->y << ", " << at->z;
        // The rays start at height 1 over the tile's near and far ends, so a distance of 1 puts
        // the ground at exactly 0. Neighbouring tiles therefore meet without a step.
        for (Vec3 above : {Vec3(-1.5f, 1, -kTileLength / 2), Vec3(1.5f, 1, kTileLength / 2)}) {
            const RayHit hit = Physics::Raycast(above, kDown, 5, OnlyLayers(Runner::WALKABLE_LAYER));
            EXPECT_FLOAT_EQ(hit.distance, 1);
        }
        // A tile left standing would offer its ground to the next tile's rays and hide a missing
        // floor.
        DestroyNow(&tile);
    }
}

TEST_P(WorldTest, NoSkyShowsThroughTheRoadAndTheEndOfTheTrackIsNeverSeen) {
    Preview preview(90, 160);
    // Without a backdrop, any hole shows the background, whose colour no scenery has.
    Atmosphere air = *SkyMaterial(GetParam())->atmosphere;
    // Only the copy loses its backdrop. The theme's own material is still needed intact for the
    // second half of the test.
    air.backdrop = nullptr;
    MeshRenderer& sky = BuildSkyPlane();
    preview.Lens().backgroundColor = Color::kMagenta;
    Rendering::SetGlobalFloat("_xVal", 1);
    Rendering::SetGlobalFloat("_yVal", 0.5f);

    const TandrilRunEnvironments sets = BuildTileSets(GetParam());
    for (const auto& set : {sets.Inner, sets.Outer, sets.Park, sets.Tunnel}) {
        SCOPED_TRACE(set->ResurectTile->name);
        SceneObject& track = SceneObject::Create("Track");
        Instantiate(set->ResurectTile, &track);
        // The first tile reaches half a length ahead of the origin, so one placed a full length on
        // joins it edge to edge, and the track ends at one and a half lengths.
        Instantiate(set->StraightTile1, {0, 0, kTileLength}, kNoRotation, &track);

        sky.SetMaterial(Material::CreateSky(air));
        // The nearest to the start of a track that a hero ever stands, and just short of a seam.
        for (float heroZ : {GameConstants::StartPosZ, kTileLength / 2 - 3}) {
            const TexturePtr frame = preview.Shoot({0, 2.65f, heroZ - 6}, {0, 1.65f, heroZ});
            // Only the lower half is counted, because above the horizon the bare background may
            // rightly show.
            const auto lowerHalf = frame->Pixels().subspan(frame->Pixels().size() / 2);
            EXPECT_EQ(std::ranges::count(lowerHalf, Color32::From(Color::kMagenta)), 0) << "hero at " << heroZ;
        }

        // With as little track ahead as a run ever has, a new tile changes nothing that is seen.
        sky.SetMaterial(SkyMaterial(GetParam()));
        // The real sky is back by now, since it is the backdrop that has to hide the end of the
        // track.
        const TexturePtr before = preview.Shoot({0, 2.65f, -4}, {0, 1.65f, 0});
        Instantiate(set->StartTile, {0, 0, 2 * kTileLength}, kNoRotation, &track);
        // The second picture must be taken from the same view as the first, or the comparison
        // would say nothing about the new tile.
        EXPECT_TRUE(std::ranges::equal(before->Pixels(), preview.Shoot()->Pixels()));
        // The next set's track stands in the same place, so this one has to go first.
        DestroyNow(&track);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, WorldTest,
                         testing::Values(enCellTheme::China, enCellTheme::Aztec, enCellTheme::Egypt, enCellTheme::City,
                                         enCellTheme::WildWest),
                         [](const auto& theme) { return std::string(NameOf(theme.param)); });

TEST(TileTest, OneTemplateLooksDifferentTwiceRunning) {
    const TemplatePtr straight = BuildTileSets(enCellTheme::China).Inner->StraightTile1;
    const auto shape = [&] { return Instantiate(straight).Get<MeshRenderer>()->mesh->Indices(); };
    // Comparing the triangle indices means that the two instances must differ in how their meshes
    // are built, not merely in where they stand.
    EXPECT_NE(shape(), shape());
}

TEST(HubTest, HasItsLabelAndItsPortalPictureWhereTheMenusLookForThem) {
    SceneObject& hub = Instantiate(HubTemplate());
    EXPECT_TRUE(hub.GetInChildren<WorldText>());
    // The picture is found by its position among the children, so adding or reordering children of
    // the hub ahead of it breaks this path.
    const MeshRenderer* picture = hub.Child(0).Child(5).Child(0).Get<MeshRenderer>();
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->mesh->Uvs().empty());
    ASSERT_EQ(BiomePreviewMaterials().size(), kThemeCount);
    for (const MaterialPtr& material : BiomePreviewMaterials()) EXPECT_TRUE(material->MainTexture());
}

}  // namespace
}  // namespace tandril::content
