/*
 * Tests small interface helpers by themselves on a bare canvas, without launching the game:
 * fitting to the screen, grids and pictures, animation, clicks, popups, and the arithmetic of
 * rectangles. Each test builds the few objects it needs, lets frames pass where a component works
 * over time, and compares the outcome with numbers that can be worked out by hand. Positions are
 * given from the centre of the parent.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "menus/widgets/activators.h"
#include "menus/widgets/button_event_handler.h"
#include "menus/widgets/drawing_settings.h"
#include "menus/widgets/hints.h"
#include "menus/widgets/rect_utilities.h"
#include "menus/widgets/screen_fitting.h"
#include "support/canvas_fixture.h"
#include "widget_camera.h"

namespace tandril {
namespace {

using InterfaceHelpers = CanvasFixture;

TEST_F(InterfaceHelpers, OnlyTallPhonesScaleWithTheWidthAndItIsDecidedOnce) {
    AddRunCamera();
    // At a height of 1000, the widths 400, 450 and 500 give 0, while 300 and 563 give 1, so the
    // choice depends on a range and not on a single limit.
    for (const auto& [width, match] : {std::pair{450, 0}, {300, 1}, {400, 0}, {563, 1}, {500, 0}}) {
        // Each manager decides once, so every size needs a new one, added before the resize.
        canvas.Object().Add<UIScaleManager>();
        Resize(width, 1000);
        EXPECT_EQ(canvas.matchWidthOrHeight, match) << width;
    }
    // No new manager is added, so the 0 decided at width 500 stays, although the canvas is now
    // wider than the 563 that gave 1.
    Resize(900, 1000);
    EXPECT_EQ(canvas.matchWidthOrHeight, 0);
}

TEST_F(InterfaceHelpers, GridFitRefitsOnlyWhenSizeOrCountChanges) {
    auto& grid = Add<ui::GridLayout>("Grid", {}, {320, 410});
    grid.constraint = ui::GridLayout::Constraint::FixedRowCount;
    grid.spacing = {10, 10};
    auto& fit = grid.Object().Add<GridFit>();
    fit.grid = grid;
    fit.rectTransform = grid.Rectangle();
    Frames();
    // Two rows in a height of 410 with a gap of 10 leave (410 - 10) / 2 = 200 each, and the one
    // column is wide enough for a square of that size.
    EXPECT_TRUE(IsNear(grid.cellSize, {200, 200})) << "no children count as one column";

    for (int i = 0; i < 6; ++i) Add<ui::LayoutElement>("Cell", {}, {}, &grid);
    Frames();
    // Six cells in two rows make three columns: (320 - 2 * 10) / 3 = 100, which is now the tighter
    // side.
    EXPECT_TRUE(IsNear(grid.cellSize, {100, 100}));
    // Changing the constraint alone does not refit; it takes effect with the new size below. Two
    // columns then give (320 - 10) / 2 = 155 and three rows (380 - 20) / 3 = 120.
    grid.constraint = ui::GridLayout::Constraint::FixedColumnCount;
    Frames();
    EXPECT_TRUE(IsNear(grid.cellSize, {100, 100}));
    grid.Rectangle().SetSizeDelta({320, 380});
    Frames();
    EXPECT_TRUE(IsNear(grid.cellSize, {155, 120}));
}

TEST_F(InterfaceHelpers, APictureTooWideForItsHeightAsksForLessWidth) {
    auto& image = Add<ui::Image>("Picture", {}, {300, 100});
    image.sprite = Sprite::Create(std::make_shared<Texture>(20, 10));
    auto& correction = image.Object().Add<LayoutElementCorrection>();
    // Only the width is corrected, so the preferred height stays at -1.
    correction.matchWidth = true;
    Frames();
    EXPECT_EQ(correction.preferredWidth, 50);
    EXPECT_EQ(correction.preferredHeight, -1);
}

TEST_F(InterfaceHelpers, APulseTurnsAtItsLimitsAndATapLoopsThroughItsPoses) {
    auto& hand = Add<ui::Image>("Hand", {}, {10, 10});
    hand.Object().Add<UIPulse>().objectToPulse = hand.Object();
    auto& tap = hand.Object().Add<TipTap>();
    tap.Hand = hand;
    for (SpritePtr* pose : {&tap.Tap1, &tap.Tap2, &tap.Tap3}) *pose = Sprite::Create(Texture::White());

    std::vector<float> scales;
    std::vector<SpritePtr> poses;
    for (int frame = 0; frame < 100; ++frame) {
        Frames();
        scales.push_back(hand.Object().LocalScale().x);
        // Looks at frames 6, 18, 30 and 42, the middle of each pose's twelve frames, so a change
        // that comes a frame early or late does no harm. The fourth look finds the first pose
        // again.
        if (frame % 12 == 6 && poses.size() < 4) poses.push_back(hand.sprite);
    }
    EXPECT_NEAR(std::ranges::max(scales), 1.25f, 0.007f);
    // Leaves out the first half, so that the scale at the start cannot pass for the return to 1.
    EXPECT_NEAR(*std::min_element(scales.begin() + 50, scales.end()), 1, 0.006f);
    EXPECT_THAT(poses, testing::ElementsAre(tap.Tap1, tap.Tap2, tap.Tap3, tap.Tap1));
}

TEST_F(InterfaceHelpers, AClickReachesTheHandlerBesideTheButton) {
    auto& handler = Add<ui::Button>("Button", {}, {50, 50}).Object().Add<ButtonEventHandler>();
    std::vector<Component*> senders;
    handler.onTouchUpInside.Subscribe([&](Component* sender, const EventArgs*) { senders.push_back(sender); });
    Tap({0, 0});
    // The sender is the handler itself, not the button on the same object.
    EXPECT_THAT(senders, testing::ElementsAre(&handler));
}

// Counts how often it is opened, so the test can tell one delivered request from two.
struct Popup : PopUpActivator<Popup> {
    void Open() override {
        PopUpActivator::Open();
        ++opened;
    }
    int opened = 0;
};

TEST_F(InterfaceHelpers, AnOpenRequestWaitsForOneInstanceUnlessItIsForNow) {
    // A request for now finds no instance and is dropped, so the popup created next stays closed.
    Popup::Activate(true);
    auto& early = Add<Popup>("Early", {}, {});
    EXPECT_EQ(early.opened, 0);
    // Removed so that it cannot take the request that follows.
    DestroyNow(&early.Object());

    // This request waits. The first popup takes it and uses it up, so the second starts at 0; the
    // request for now then opens both, which makes 2 and 1.
    Popup::Activate();
    auto& first = Add<Popup>("First", {}, {});
    auto& second = Add<Popup>("Second", {}, {});
    Popup::Activate(true);
    EXPECT_EQ(first.opened, 2);
    EXPECT_EQ(second.opened, 1);
}

TEST_F(InterfaceHelpers, AnchorsMoveToTheCornersAndNothingElseMoves) {
    auto& box = Add<ui::RectTransform>("Box", {160, 0}, {320, 568});
    auto& inner = Add<ui::RectTransform>("Inner", {-80, 0}, {160, 568}, &box);
    BVUtils::UI::AnchorsToCornersAllChildren(box);
    // On a canvas of 640 by 1136 the box's lower left corner is at (320, 284), which gives 320 /
    // 640 = 0.5 and 284 / 1136 = 0.25. The inner anchors are fractions of the box, not of the
    // canvas.
    EXPECT_TRUE(IsNear(box.AnchorMin(), {0.5f, 0.25f}));
    EXPECT_TRUE(IsNear(inner.AnchorMax(), {0.5f, 1}));
    // The same place as before the anchors moved: the box's centre is at x = 480, and the inner
    // one reaches from 320 to 480.
    EXPECT_EQ(BVUtils::UI::GetScreenCoordinates(inner), (Rect{320, 284, 160, 568}));
    EXPECT_EQ(BVUtils::UI::GetCanvasRectangle(inner.Object()), &canvas.Rectangle());
}

TEST_F(InterfaceHelpers, AnItemsCentreIsMeasuredWithinTheScrollRange) {
    auto& view = Add<ui::ScrollView>("List", {}, {100, 200});
    view.content = Add<ui::RectTransform>("Content", {}, {100, 1000}, &view);
    auto& item = Add<ui::RectTransform>("Item", {0, -300}, {100, 50}, view.content);
    // The item's centre is 500 - 300 = 200 above the lower edge of the content, and the content
    // can scroll by 1000 - 200 = 800, so the result is 200 / 800 = 0.25.
    EXPECT_FLOAT_EQ(BVUtils::UI::ScrollView_GetVerticalNormalizedCentre(&item, view), 0.25f);

    const int errors = Log::ErrorCount();
    // A null item, and one that is not inside the content, such as the viewport, both give 0 and
    // log one error each.
    EXPECT_EQ(BVUtils::UI::ScrollView_GetVerticalNormalizedCentre(nullptr, view), 0);
    EXPECT_EQ(BVUtils::UI::ScrollView_GetHorizontalNormalizedCentre(&view.Viewport(), view), 0);
    EXPECT_EQ(Log::ErrorCount(), errors + 2);
}

TEST_F(InterfaceHelpers, LegacyMultipliersCompareTheScreenWith640By960) {
    Resize(1080, 1920);
    // Called after the resize, so that it measures the new screen: 1080 / 640 = 1.6875 and 1920 /
    // 960 = 2. The scale equals the smaller of the two.
    DrawingSettings::DetectDimensions();
    EXPECT_EQ(DrawingSettings::WidthMultiplier(), 1.6875f);
    EXPECT_EQ(DrawingSettings::HeightMultiplier(), 2);
    EXPECT_EQ(DrawingSettings::ScaleMultiplier(), 1.6875f);
}

}  // namespace
}  // namespace tandril
