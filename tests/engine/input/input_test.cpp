/*
 * Feeds keys, mouse and focus changes in between frames and checks what a component sees of them.
 * InputFeed takes the events, Application::Frame hands them out, and the Watcher gathers touch
 * phases, movement and Escape presses over all its OnFrame calls. One call to Frame may run
 * OnFrame several times, which is how a press and its release both get seen.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tandril {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

struct Watcher : Component {
    std::vector<TouchPhase> phases;
    Vec2 travelled{0};
    int escapes = 0;

    void OnFrame() override {
        escapes += Input::KeyDown(Key::Escape);
        for (const Touch& touch : Input::Touches()) {
            phases.push_back(touch.phase);
            travelled += touch.delta;
        }
    }
};

TEST(Input, AnArrowKeyIsAWholeSwipeWithinOneFrameOfTime) {
    const Watcher& watcher = SceneObject::Create("watcher").Add<Watcher>();
    InputFeed::SetKey(*KeyFromName("Left"), true);
    Application::Frame(0.0625f);
    EXPECT_THAT(watcher.phases, ElementsAre(Began, Moved, Ended));
    EXPECT_LT(watcher.travelled.x, -100);
    // 0.0625 is a sixteenth and exact in binary, so it can be compared without a tolerance.
    EXPECT_EQ(Time::Now(), 0.0625);
}

TEST(Input, NothingIsLostWhenAllHappensBetweenTwoFrames) {
    const Watcher& watcher = SceneObject::Create("watcher").Add<Watcher>();
    InputFeed::MoveMouse({10, 10});
    InputFeed::SetMouseButton(0, true);
    InputFeed::MoveMouse({20, 10});
    InputFeed::MoveMouse({50, 10});
    InputFeed::SetMouseButton(0, false);
    for (const bool held : {true, false, true, false}) InputFeed::SetKey(Key::Escape, held);
    Application::Frame(0.02f);
    // The two moves are joined into one Moved, with a travel of 50 - 10 = 40.
    EXPECT_THAT(watcher.phases, ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(watcher.travelled, Vec2(40, 0));
    // KeyDown adds at most one per OnFrame, so two presses need two calls within this single
    // Frame.
    EXPECT_EQ(watcher.escapes, 2);
}

TEST(Input, LosingTheFocusCancelsTheFinger) {
    const Watcher& watcher = SceneObject::Create("watcher").Add<Watcher>();
    InputFeed::SetMouseButton(0, true);
    Application::Frame(0.02f);
    Application::Frame(0.02f);
    Application::SetFocus(false);
    Application::Frame(0.02f);
    Application::Frame(0.02f);
    // The fourth frame adds nothing: a cancelled touch is gone, although the button was not
    // released.
    EXPECT_THAT(watcher.phases, ElementsAre(Began, Stationary, Canceled));
}

}  // namespace
}  // namespace tandril
