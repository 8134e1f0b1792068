/*
 * Starts coroutines on a component, steps the application by hand and checks when they advance and
 * what ends them. They report through pointers to the test's locals, which must outlive the frames
 * that resume them. The time scale belongs to the engine, so the test that stops time sets it
 * back.
 */
#include <gtest/gtest.h>

#include "engine/host/application.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tandril {
namespace {

void Frames(int count) {
    // A sixteenth of a second is exact in binary, so four frames sum to exactly 0.25.
    for (int i = 0; i < count; ++i) Application::Frame(0.0625f);
}

Component& NewHost() {
    return SceneObject::Create("host").Add<Component>();
}

Routine Count(int* steps, std::function<void()> eachStep = {}) {
    for (;;) {
        if (eachStep) eachStep();
        ++*steps;
        co_await NextFrame{};
    }
}

Routine Sleep(float seconds, std::string* trace, char mark) {
    co_await WaitForSeconds{seconds};
    *trace += mark;
}

Routine Chain(Component* host, std::string* trace) {
    *trace += 'a';
    co_await Sleep(0.25f, trace, 'b');
    co_await host->StartRoutine(Sleep(0.25f, trace, 'c'));
    *trace += 'd';
}

TEST(Routine, RunsAtOnceAndWaitsInGameTime) {
    std::string trace;
    Component& host = NewHost();
    const RoutineHandle chain = host.StartRoutine(Chain(&host, &trace));
    // Three frames reach 0.1875 seconds; the fourth completes the 0.25 of the first sleep.
    Frames(3);
    EXPECT_EQ(trace, "a");
    Frames(1);
    EXPECT_EQ(trace, "ab");
    Time::SetScale(0);
    Frames(20);
    EXPECT_EQ(trace, "ab");
    Time::SetScale(1);
    Frames(5);
    EXPECT_EQ(trace, "abcd");
    EXPECT_FALSE(chain.IsRunning());
}

TEST(Routine, ThatEndsItselfFinishesItsStep) {
    const std::function<void(Component&)> ways[] = {
        [](Component& host) { host.StopAllRoutines(); },
        [](Component& host) { DestroyNow(&host.Object()); },
        [](Component& host) { Destroy(&host); },
        [](Component& host) {
            host.Object().SetActive(false);
            host.Object().SetActive(true);
        },
    };
    for (const auto& end : ways) {
        int steps = 0;
        Component& host = NewHost();
        const RoutineHandle handle = host.StartRoutine(Count(&steps, [&] {
            // The first step ran inside StartRoutine. The first frame ends the routine in
            // mid-step, which still counts to 2 but is not resumed.
            if (steps == 1) end(host);
        }));
        Frames(4);
        EXPECT_EQ(steps, 2) << "way " << &end - ways;
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(Routine, OutlivesDisablingAndAnotherRoutinesException) {
    int steps = 0, failing = 0;
    Component& host = NewHost();
    host.StartRoutine(Count(&failing, [&] {
        if (failing == 1) throw std::runtime_error("broken");
    }));
    const RoutineHandle handle = host.StartRoutine(Count(&steps));
    host.SetEnabled(false);
    Frames(3);
    handle.Stop();
    Frames(3);
    // One step at the start and one in each of three frames, although the host is disabled; none
    // after Stop.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(failing, 1);
    EXPECT_EQ(Log::ErrorCount(), 1);
}

}  // namespace
}  // namespace tandril
