/*
 * Moves a finger in screen pixels over a strip of items and checks where the strip comes to rest
 * and which indices it reports. The fixture writes selections and changes of the nearest item into
 * two vectors, so a test can also show that an event stayed away. Items stand 2.8 units apart, so
 * index 1 rests at -2.8 and index 3 at -8.4. The last test turns to a list view and checks how it
 * rounds a position to an index.
 */
#include "menus/widgets/scroll_page.h"

#include "engine/physics/collider.h"
#include "support/canvas_fixture.h"
#include "widget_camera.h"

namespace tandril {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Four items before a camera that shows a unit as 100 pixels.
class ScrollPage : public CanvasFixture {
protected:
    ScrollPage() {
        camera.Object().SetPosition({0, 0, -10});
        camera.orthographic = true;
        camera.orthographicSize = 5.68f;
        page.draggableRegion = SceneObject::Create("Region").Add<BoxCollider>(kZero, Vec3(20, 2, 0.1f));
        for (int i = 0; i < 4; ++i) page.selectableObjects.push_back(page.Object().AddChild("Item"));
        for (SceneObject* item : page.selectableObjects) item->Add<BoxCollider>();
        page.objectSelected.Subscribe([this](SceneObject*, int index) { selected.push_back(index); });
        page.nearestObjectChanged.Subscribe([this](SceneObject*, int index) { nearest.push_back(index); });
        // A tap right after enabling is ignored, so the page needs these frames before a test may
        // touch it.
        Frames(15);
    }
    float StripX() const { return page.Object().LocalPosition().x; }

    Camera& camera = AddRunCamera();
    BVScrollPage& page = SceneObject::Create("Strip").Add<BVScrollPage>();
    std::vector<int> selected, nearest;
};

TEST_F(ScrollPage, OnlyAQuickTapSelectsAndNotRightAfterEnabling) {
    Tap({280, 0});
    EXPECT_THAT(selected, ElementsAre(1));

    // Held for 65 frames, the finger makes no tap although it stays in place.
    Finger({0, 0}, true);
    Frames(65);
    Finger({0, 0}, false);
    Frames(40);
    page.SetEnabled(false);
    page.SetEnabled(true);
    Tap({0, 0});
    EXPECT_THAT(selected, ElementsAre(1));
    EXPECT_THAT(nearest, IsEmpty());
}

TEST_F(ScrollPage, ATouchFromOutsideTheRegionDoesNothing) {
    // The region is 2 units high, so it ends 100 pixels from the middle and 300 lies outside it.
    // Sliding in afterwards does not start a drag.
    Finger({200, 300}, true);
    Finger({0, 0}, true);
    Finger({0, 0}, false);
    Frames();
    EXPECT_EQ(StripX(), 0);
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(ScrollPage, ADragResistsPastTheEndAndSnapsToTheNearestWithEitherCamera) {
    // At distance 10 this angle shows 10 * 0.568 = 5.68 units above the middle, the same as
    // orthographicSize, so both cameras must give equal results.
    camera.fieldOfView = 2 * std::atan(0.568f) * kRadToDeg;
    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        page.MoveToIndex(0, false);
        Finger({0, 0}, true);
        Finger({200, 0}, true);
        // The finger went 2 units, but before the first item the strip follows by half.
        EXPECT_NEAR(StripX(), 1, 0.001f);
        Finger({-200, 0}, true);
        EXPECT_NEAR(StripX(), -2, 0.001f);
        Finger({-200, 0}, false);
        Frames(35);
        EXPECT_FLOAT_EQ(StripX(), -2.8f);
    }
    EXPECT_THAT(nearest, ElementsAre(1, 0, 1));
}

TEST_F(ScrollPage, AnArrowKeyDoesNotEndADrag) {
    Finger({0, 0}, true);
    Finger({-100, 0}, true);
    InputFeed::SetKey(Key::Left, true);
    Frames(5);
    Finger({-200, 0}, true);
    EXPECT_NEAR(StripX(), -2, 0.001f);
}

TEST_F(ScrollPage, AFlingEndsJustPastTheLastItemAndComesBack) {
    page.swipeResistance = 0.1f;
    Finger({0, 0}, true);
    Finger({-50, 0}, true);
    Finger({-100, 0}, false);
    float farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        farthest = std::min(farthest, StripX());
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Lt(-10.4f), testing::Gt(-11.05f)));
    EXPECT_FLOAT_EQ(StripX(), -8.4f);
    EXPECT_THAT(nearest, ElementsAre(1, 2, 3));
}

TEST_F(ScrollPage, AListIndexRoundsHalvesToEven) {
    auto& list = canvas.Object().Add<AdvancedScrollView>();
    list.Content = SceneObject::Create("Content");
    // Steps are 135 long: 337.5 / 135 = 2.5 and 202.5 / 135 = 1.5 both give 2, and a positive x
    // gives -1 because the index is not held at 0.
    for (const auto& [x, index] : {std::pair{-270.0f, 2}, {-337.5f, 2}, {-202.5f, 2}, {135.0f, -1}}) {
        list.Content->SetLocalPosition({x, 0, 0});
        list.EndDragging();
        EXPECT_EQ(list.IndexSelected, index) << x;
    }
}

}  // namespace
}  // namespace tandril
