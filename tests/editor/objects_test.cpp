/*
 * Checks figures and objects that the editor derives from its models: polygon counts of tiles and
 * segments, the bounds of colliders, and materials shared by texture. The tests that look at the
 * workspace run a frame by hand after placing or selecting something, and only then read the
 * result. They also hold the editor to a rule: looking at an object must not count as unsaved
 * work.
 */
#include "editor/editor_fixture.h"
#include "editor/materials.h"
#include "editor/settings.h"
#include "editor/utility.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/json.h"

namespace tandril {
namespace {

TEST_F(EditorTest, ANewPolygonFigureIsNoUnsavedWorkButGoesWithTheNextSave) {
    OpenWithOneTile();
    Save();
    // The record claims 1 polygon. Once the segment is in the workspace and a frame has run, the
    // figure is that of its one tile.
    Editor().ParseSegment("Old", JsonNode::Parse(R"({"MaxPolyCount":1,"theme":"City","location":"Park",
                                                     "Tiles":["Start"]})"));
    RESegmentInstance& segment = *Editor().GetSegmentByName("Old");
    Editor().AddToWorkspace(segment);
    driver->Frame();
    EXPECT_EQ(segment.MaxPolyCount(), Tile()._PolyCount);
    EXPECT_FALSE(Editor().HasUnsavedWork());

    Save();
    EXPECT_THAT(Stored("Segments"), testing::HasSubstr(segment.ConstructJSONString()));
    EXPECT_FALSE(segment.IsDirty());
}

// The figures themselves are not compared, since they follow every change to a model.
TEST_F(EditorTest, ShippedSegmentsKeepToThePolygonBudgetAndLookingAtThemChangesNothing) {
    Open();
    for (const auto& segment : Editor().GetMasterSegmentList()) {
        // Read before the segment is placed, so this is the figure from its record; the one
        // checked after the frame is up to date.
        EXPECT_GT(segment->MaxPolyCount(), 0) << segment->Name();
        Editor().AddToWorkspace(*segment);
        driver->Frame();
        EXPECT_LE(segment->MaxPolyCount(), RESettings::PolyCountWarning) << segment->Name();
        Editor().RemoveFromWorkspace(*segment);
    }
    for (const auto& record : Editor().GetMasterTileList()) {
        Editor().AddToWorkspace(record);
        RETileInstance& tile = *Editor().m_WorkspaceTiles.back();
        // Selects only the first child of a kind and runs a frame with it selected. A tile with
        // none of that kind is passed over, as children[0] would not exist.
        const auto inspect = [&](const auto& children) {
            if (children.empty()) return;
            Editor().SetSelectedHeirarchyObject(children[0]);
            driver->Frame();
        };
        inspect(tile.EditorObstacles);
        inspect(tile.EditorPowerups);
        inspect(tile.EditorCoinSets);
        inspect(tile.EditorCoinCurves);
        Editor().RemoveFromWorkspace(tile);
    }
    EXPECT_FALSE(Editor().HasUnsavedWork());
}

TEST_F(EditorTest, ThePolygonBudgetIsThatOfTheHeaviestTilesInARow) {
    RESegmentInstance segment;
    EXPECT_EQ(segment.GetMaxPolys(3), 0);
    // The budget is the largest sum of three neighbours so far: 100, 100+200, 100+200+300, then
    // 200+300+400 = 900. The last tile makes 300+400+1 = 701, which is less, so 900 stays.
    for (const auto& [polygons, budget] : {std::pair{100, 100}, {200, 300}, {300, 600}, {400, 900}, {1, 900}}) {
        segment.AddTileToSegment(std::make_unique<RETileInstance>(std::make_shared<RETileData>()));
        segment.TileList().back()->_PolyCount = polygons;
        EXPECT_EQ(segment.GetMaxPolys(3), budget);
    }
    EXPECT_EQ(segment._GetPolyCountIncludingChildren(), 1001);
}

TEST_F(EditorTest, AModelsBoundsHoldItsOriginAndItsMaterialsAreSharedByTexture) {
    OpenEmpty();
    SceneObject& model = SceneObject::Create("Model");
    SceneObject& part = model.AddChild("Part");
    // A box of size 1 centred on 1.5 reaches from 1 to 2. The least corner is still zero, because
    // the model's origin counts as part of its bounds.
    part.Add<BoxCollider>(Vec3(1.5f), Vec3(1));
    Vec3 min, max;
    REUtility::CalculateColliderBounds(model, min, max);
    EXPECT_EQ(min, kZero);
    EXPECT_EQ(max, Vec3(2));

    REMaterialManager& materials = REMaterialManager::Instance();
    const auto texture = std::make_shared<Texture>(1, 1, std::vector<Color32>(1));
    auto& renderer = part.Add<MeshRenderer>();
    renderer.SetMaterial(materials.GetBasicAlphaMaterial(texture));
    // Switched off first, so that the change of materials has to reach inactive children too.
    part.SetActive(false);
    materials.SetAllChildRenderersBasic(model);
    EXPECT_EQ(renderer.SharedMaterial(), materials.GetBasicMaterial(texture));
    EXPECT_EQ(renderer.SharedMaterial()->shader, Shader::Unlit);
    EXPECT_FALSE(materials.GetBasicMaterial(nullptr));
}

}  // namespace
}  // namespace tandril
