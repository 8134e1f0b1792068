/*
 * Sends taps and drags to a canvas and checks which controls respond. Buttons made by AddButton
 * write their names into a shared list, so the list shows both who was clicked and in what order.
 * Controls added later lie in front, so the order of the Add calls decides who covers whom. Finger
 * and Tap take positions from the middle of the canvas, while Interface reports press points in
 * screen pixels.
 */
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/canvas_fixture.h"

namespace tandril::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTouch : public CanvasFixture {
protected:
    Button& AddButton(const std::string& name, Vec2 position = {}, Component* parent = nullptr) {
        auto& button = Add<Button>(name, position, {100, 100}, parent);
        button.onClick.Subscribe([this, name] { clicks.push_back(name); });
        return button;
    }
    // Fills the whole canvas and takes touches, unlike a plain image, which lets them through.
    Image& AddCover() {
        auto& cover = Add<Image>("Cover", {}, {640, 1136});
        cover.blocksTouches = true;
        return cover;
    }

    std::vector<std::string> clicks;
};

TEST_F(CanvasTouch, WhatIsInFrontTakesTheTouch) {
    AddButton("Back");
    Button& front = AddButton("Front", {30, 0});
    Add<Image>("Decoration", {}, {640, 1136});
    // Back covers x from -50 to 50 and Front from -20 to 80, so the first tap lands on both and
    // the second on Back alone.
    Tap({0, 0});
    Tap({-40, 0});
    EXPECT_THAT(clicks, ElementsAre("Front", "Back"));
    EXPECT_FALSE(Interface::IsOver({5, 5}));

    clicks.clear();
    // A disabled button still takes the touch and does not pass it on to the one behind.
    front.interactable = false;
    Tap({0, 0});
    AddCover();
    Tap({-40, 0});
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_TRUE(Interface::IsOver({5, 5}));
}

TEST_F(CanvasTouch, APressThatIsInterruptedDoesNotClick) {
    Button& button = AddButton("Button");
    Image& cover = AddCover();
    const std::function<void()> interruptions[] = {
        [&] { cover.Object().SetActive(true); },
        [&] { button.interactable = false; },
        [&] { button.Object().SetActive(false); },
        [&] {
            // Comes last because the loop's reset does not move the button back.
            button.Rectangle().SetAnchoredPosition({200, 0});
        },
    };
    for (const auto& interrupt : interruptions) {
        cover.Object().SetActive(false);
        button.Object().SetActive(true);
        button.interactable = true;
        // The finger stays down while the interruption happens, and the release comes at the same
        // spot, so nothing but the interruption can prevent the click.
        Finger({0, 0}, true);
        EXPECT_TRUE(button.IsPressed());
        interrupt();
        Finger({0, 0}, false);
        EXPECT_FALSE(button.IsPressed());
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(CanvasTouch, KeyboardTapsPassAndAHandlerMayDestroyItsButton) {
    Button& button = AddButton("Button");
    // Subscribed after the handler that records the name, so the click is noted before the button
    // goes. From the first tap on, the reference must not be used, and the second tap finds
    // nothing.
    button.onClick.Subscribe([&] { DestroyNow(&button.Object()); });
    InputFeed::Gesture({0, 0});
    Frames(10);
    EXPECT_THAT(clicks, IsEmpty());
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_THAT(clicks, ElementsAre("Button"));
}

TEST_F(CanvasTouch, SaysWhyAControlCannotBePressed) {
    AddButton("Covered");
    AddButton("Close").Object().SetActive(false);
    AddCover();
    // Shares its name with a hidden button added earlier, and the search must settle on the one
    // that can be pressed. It comes after the cover and so lies in front of it, at 320 + 200 = 520
    // on the screen.
    AddButton("Close", {200, 0});
    AddButton("Hidden").Object().SetActive(false);
    AddButton("Disabled", {-200, 0}).interactable = false;
    AddButton("Far", {900, 0});

    EXPECT_THAT(Interface::PressableControls(), ElementsAre("Close"));
    EXPECT_TRUE(IsNear(Interface::FindPressPoint("Close").point, {520, 568}));
    for (const auto& [name, problem] : {std::pair{"Covered", "is covered by Cover"},
                                        {"Hidden", "is hidden"},
                                        {"Disabled", "is disabled"},
                                        {"Far", "is off the screen"},
                                        {"Other", "does not exist"}}) {
        EXPECT_EQ(Interface::FindPressPoint(name).problem, problem);
    }
}

TEST_F(CanvasTouch, ASliderReportsEachNewValueOnceAndKeepsToItsRange) {
    auto& slider = Add<Slider>("Slider", {}, {200, 40});
    slider.wholeNumbers = true;
    slider.SetMaxValue(10);
    std::vector<float> values;
    slider.onValueChanged.Subscribe([&](float value) { values.push_back(value); });
    // Positions 3 and 6 give 5.15 and 5.3, which both round to 5 and are reported once. The far
    // ones are held to 10 and 0, and raising the minimum then lifts 0 to 1, which counts as a
    // change.
    for (float x : {3, 6, 300, -300}) Finger({x, 0}, true);
    Finger({-300, 0}, false);
    slider.SetMinValue(1);
    EXPECT_THAT(values, ElementsAre(5, 10, 0, 1));
}

TEST_F(CanvasTouch, ADragFromAButtonScrollsUpToTheEndAndClippedRowsAreOutOfReach) {
    auto& view = Add<ScrollView>("List", {}, {200, 200});
    view.content = Add<RectTransform>("Content", {0, -100}, {200, 400}, &view);
    AddButton("First", {0, 100}, view.content);
    AddButton("Last", {0, -150}, view.content);
    // Last lies at -100 - 150 = -250, below the view's edge at -100, so this tap must not reach
    // it.
    Tap({0, -250});

    // The drag starts on First, which must not click. The content follows upwards by the full 60
    // but not sideways.
    for (float y : {0, 30, 60}) Finger({y, y}, true);
    EXPECT_TRUE(IsNear(view.content->AnchoredPosition(), {0, -40}));
    Finger({60, 60}, false);
    Frames(120);
    // At 100 the bottom of the 400 high content meets the bottom of the view, which brings Last to
    // 100 - 150 = -50.
    EXPECT_TRUE(IsNear(view.content->AnchoredPosition(), {0, 100})) << "the fling runs on to the end";
    Tap({0, -50});
    EXPECT_THAT(clicks, ElementsAre("Last"));
}

}  // namespace
}  // namespace tandril::ui
