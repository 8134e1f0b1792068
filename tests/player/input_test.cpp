/*
 * Feeds mouse positions and button states to the input manager, runs frames, and compares the
 * names of the raised events with an expected list. The fixture's subscriptions append to one
 * vector, which a stroke clears before it begins, so a test sees one touch's events in the order
 * they came. Taps depend on the time since the previous stroke, so the pauses between strokes are
 * part of the cases.
 */
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "player/input/input_manager.h"

namespace tandril {
namespace {

using Direction = Swipe::SwipeDirection;
using testing::ElementsAre;

class TouchInputTest : public testing::Test {
protected:
    TouchInputTest() {
        SceneObject::Create("Camera").Add<Camera>();
        manager = SceneObject::Create("Input").Add<InputManager>();
        const auto note = [this](Event<const void*, const Touch&>& event, const char* name) {
            event.Subscribe([this, name](const void*, const Touch&) { seen.emplace_back(name); });
        };
        note(manager->TouchBegin, "begin");
        note(manager->TouchMoved, "move");
        note(manager->TouchEnded, "end");
        note(manager->TouchTap, "tap");
        note(manager->TouchDoubleTap, "double");
        manager->TouchSwipe.Subscribe([this](const void*, Direction direction) {
            // The names must keep the order of the enum's values, since the value is the index;
            // at() throws for one outside the four.
            seen.emplace_back(std::array{"up", "down", "left", "right"}.at(static_cast<int>(direction)));
        });
        Wait(1);
    }

    static void Wait(float seconds) {
        // Wait(0.05f) runs exactly one frame, because the second comparison is 0.05 against 0.05.
        for (float time = 0; time < seconds; time += 0.05f) Application::Frame(0.05f);
    }

    // One touch through these points, in pixels from the middle of the screen; gives the events that it raised.
    std::vector<std::string> Stroke(std::initializer_list<Vec2> path) {
        seen.clear();
        InputFeed::MoveMouse(Screen::Size() / 2.0f);
        InputFeed::SetMouseButton(0, true);
        Wait(0.05f);
        for (const Vec2& point : path) {
            InputFeed::MoveMouse(Screen::Size() / 2.0f + point);
            Wait(0.05f);
        }
        InputFeed::SetMouseButton(0, false);
        Wait(0.05f);
        return seen;
    }

    Ref<InputManager> manager;
    std::vector<std::string> seen;
};

// On a screen 960 high, a tenth of a unit at depth 2 is 58 pixels.
TEST_F(TouchInputTest, ATouchSwipesOnceWhileStillDownAlongItsLongerAxis) {
    // 60 pixels to the left pass the limit of 58, and the later move to 200 on the right raises no
    // second swipe.
    EXPECT_THAT(Stroke({{-60, 10}, {200, 10}}), ElementsAre("left", "end"));
    EXPECT_THAT(Stroke({{50, -40}}), ElementsAre("right", "end"));
    // 30 pixels are too few, then 50 by 50 makes about 71; the tie between the axes goes to the
    // vertical.
    EXPECT_THAT(Stroke({{30, 0}, {50, 50}}), ElementsAre("up", "end"));
    EXPECT_THAT(Stroke({{0, -60}}), ElementsAre("down", "end"));
}

TEST_F(TouchInputTest, AShortTouchTapsAndAQuickSecondOneDoubleTaps) {
    // 55 pixels stay under the limit, so the touch still counts as a tap.
    EXPECT_THAT(Stroke({{55, 0}}), ElementsAre("end", "tap"));
    EXPECT_THAT(Stroke({}), ElementsAre("end", "tap", "double"));
    Wait(0.3f);
    EXPECT_THAT(Stroke({}), ElementsAre("end", "tap"));
}

TEST_F(TouchInputTest, TheFirstMethodAddsUpPixelsAndKnowsNoTaps) {
    manager->useSwipeMethod1 = true;
    // 12 pixels and 9 more make 21, which raises the swipe after the second move; the 20.9 below
    // does not.
    EXPECT_THAT(Stroke({{12, 0}, {21, 0}, {-90, 0}}), ElementsAre("begin", "move", "move", "right", "move", "end"));
    Wait(1);
    EXPECT_THAT(Stroke({{0, 20.9f}}), ElementsAre("begin", "move", "end"));
    EXPECT_EQ(manager->DetectSwipe({-25.9f, 25.1f}), Direction::Up) << "equal whole pixels count as vertical";

    Wait(1);
    Stroke({});
    EXPECT_THAT(Stroke({}), ElementsAre("double", "begin", "end"));
    // Reading the flag clears it, so the second call gives false.
    EXPECT_TRUE(manager->HasDoubleTapped());
    EXPECT_FALSE(manager->HasDoubleTapped());
}

}  // namespace
}  // namespace tandril
