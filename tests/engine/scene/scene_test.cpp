/*
 * Drives scenes, objects, tweens and events through hand-made frames and checks the order in which
 * hooks run. Probe writes each hook it receives into one shared list, and a test takes that list
 * to compare it with the expected sequence. Several tests destroy, reorder or throw from inside a
 * hook or handler, since the engine has to survive changes to what it is walking through at that
 * moment.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/scene/event.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"

namespace tandril {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() {
    // Emptying the list while returning it makes each expectation cover just the calls since the
    // last take.
    return std::exchange(calls, {});
}
void Frame() {
    Application::Frame(0.05f);
}

struct Probe : Component {
    std::function<void()> onFrame;

    void Note(const char* hook) { calls.push_back(Object().Name() + "." + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        // Noted before the callback, so a callback that throws still leaves its frame in the list.
        Note("frame");
        if (onFrame) onFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

Probe& AddProbe(const char* name) {
    return SceneObject::Create(name).Add<Probe>();
}

// What the probes of other tests noted as they were destroyed is not this test's.
class Scene : public testing::Test {
protected:
    Scene() { calls.clear(); }
};

TEST_F(Scene, IsBuiltWholeThenCreatedThenStartedInAuthoredOrder) {
    Scenes::Register("level", {[] {
                         // Object b exists before a but gets its probe later. The expected calls
                         // put a first, so the order is that of adding components, not of creating
                         // objects.
                         SceneObject& b = SceneObject::Create("b");
                         AddProbe("a");
                         b.Add<Probe>();
                         AddProbe("hidden").Object().SetActive(false);
                         // Comes first in the list because the hooks wait until this builder has
                         // returned; that is also why "hidden", switched off in time, gets none.
                         calls.emplace_back("wired");
                     }});
    Scenes::Load("level");
    Frame();
    EXPECT_THAT(TakeCalls(), ElementsAre("wired", "a.created", "a.enabled", "b.created", "b.enabled", "a.first",
                                         "b.first", "a.frame", "b.frame", "a.late", "b.late"));
    Scenes::Roots().back()->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.created", "hidden.enabled"));
}

TEST_F(Scene, HeldLoadWaitsAndThenReplacesAllButKeptObjects) {
    const Ref<Probe> dropped = AddProbe("dropped");
    const Ref<Probe> kept = AddProbe("kept");
    kept->Object().KeepAcrossLoads();
    int preloaded = 0;
    // The second list holds preload steps. One frame runs one of them, so the count is 1 after the
    // first frame.
    Scenes::Register("next", {[] {}, {[&] { ++preloaded; }, [&] { ++preloaded; }}});

    const auto load = Scenes::LoadInBackground("next");
    load->allowActivation = false;
    Frame();
    EXPECT_EQ(preloaded, 1);
    for (int i = 0; i < 5; ++i) Frame();
    // A held load stops at exactly this value, however many frames pass, and the old scene stays
    // alive meanwhile.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(Scenes::IsLoading());

    load->allowActivation = true;
    Frame();
    EXPECT_TRUE(load->done && kept && !dropped);
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_THROW(Scenes::Load("nowhere"), std::invalid_argument);
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    const Ref<Probe> probe = AddProbe("a");
    const Ref<SceneObject> child = probe->Object().AddChild("child");
    // Destroy only marks the object: its late hook still runs in this frame, and the disabled and
    // destroyed hooks follow.
    probe->onFrame = [&] { Destroy(&probe->Object()); };
    TakeCalls();
    Frame();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.first", "a.frame", "a.late", "a.disabled", "a.destroyed"));
    EXPECT_EQ(Scenes::ObjectCount(), 0);

    // These take over the freed slots.
    AddProbe("b").Object().AddChild("child");
    // A ref has to tell the old occupant of a slot from the new one, or it would now point at "b"
    // and its child.
    EXPECT_FALSE(probe || child);
    EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(Scene, AHookMayThrowOrDestroyItsOwnObjectAtOnce) {
    AddProbe("a").onFrame = [] { throw std::runtime_error("broken"); };
    Probe& b = AddProbe("b");
    b.onFrame = [&b] {
        // The component, its object and this very callback must stay usable until the hook
        // returns, because Note reads the object's name after the destruction.
        DestroyNow(&b.Object());
        b.Note("survived");
    };
    AddProbe("c");
    Frame();
    // a.late shows that a throwing hook does not cost its component the later phases; the missing
    // b.late shows that destruction took effect at once.
    EXPECT_THAT(TakeCalls(), testing::AllOf(testing::IsSupersetOf({"b.survived", "c.frame", "a.late"}),
                                            testing::Not(testing::Contains("b.late"))));
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(Scene, AHookThatReordersItsSiblingsHidesNoneFromActivation) {
    struct ComesToFront : Component {
        // Moves the object behind its siblings while the parent is still activating them. "second"
        // slides from index 1 to 0, so a plain walk that goes on to index 1 would miss it.
        void OnEnabled() override { Object().SetSiblingIndex(Object().Parent()->ChildCount()); }
    };
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    parent.AddChild("first").Add<ComesToFront>();
    parent.AddChild("second").Add<Probe>();
    parent.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("second.created", "second.enabled"));
}

TEST_F(Scene, SuspensionStopsFramesAndGameTime) {
    // Suspending in mid-frame lets the frame finish: late comes before blur and pause. Resuming
    // mirrors that order, with resume before focus.
    AddProbe("a").onFrame = Application::Suspend;
    TakeCalls();
    Frame();
    const double time = Time::Now();
    Frame();
    EXPECT_EQ(Time::Now(), time);
    Application::Resume();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.first", "a.frame", "a.late", "a.blur", "a.pause", "a.resume", "a.focus"));
}

TEST(SceneObject, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child is 4 units along world x from the parent. A yaw of 90 degrees turns the parent's z
    // axis to world x, and its scale of 2 halves the distance: local (0, 0, 2).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child.LocalScale(), Vec3(0.5f)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), kForward), 1e-5f);

    // Translate moves along the parent's own axes, so one unit of z carries the child from x 5 to
    // 6.
    parent.Translate({0, 0, 1});
    EXPECT_LT(glm::distance(child.Position(), Vec3(6, 2, 3)), 1e-5f);
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST(Tween, ANewOneReplacesTheOldAndEndsOnItsGoal) {
    SceneObject& object = SceneObject::Create("a");
    Tween::MoveTo(object, {100, 0, 0}, 10);
    Tween::MoveTo(object, {0, 4, 0}, 0.2f, Ease::Out);
    Frame();
    Frame();
    // Two frames are half of the 0.2 seconds, and easing out has covered 1 - 0.5 * 0.5 = 0.75 of
    // the 4 units by then.
    EXPECT_NEAR(object.Position().y, 3, 1e-4f);
    for (int i = 0; i < 3; ++i) Frame();
    // Five frames overshoot the duration, yet the position equals the goal exactly. An x of 0
    // shows that the first tween, bound for 100, no longer acts.
    EXPECT_EQ(object.Position(), Vec3(0, 4, 0));
    EXPECT_FALSE(Tween::IsRunning(object));
}

TEST(Event, BearsHandlersThatChangeItWhileItIsRaised) {
    std::vector<std::string> seen;
    auto event = std::make_unique<Event<int>>();
    SceneObject& owner = SceneObject::Create("owner");
    Subscription self = 0, victim = 0;
    // The first raise runs this handler, skips the victim, which has not had its turn, and leaves
    // the two new handlers for the next raise. In the second raise one of them destroys the event,
    // so the handler after it must not run.
    self = event->Subscribe([&](int) {
        event->Unsubscribe(self);
        event->Unsubscribe(victim);
        event->Subscribe([&](int) { event.reset(); });
        event->Subscribe([&seen](int) { seen.emplace_back("after the end"); });
        seen.emplace_back("once");
    });
    victim = event->Subscribe([&seen](int) { seen.emplace_back("victim"); });
    event->Subscribe([](int) { throw std::runtime_error("broken"); });
    event->Subscribe(&owner, [&seen](int) { seen.emplace_back("owned"); });

    event->Raise(1);
    DestroyNow(&owner);
    event->Raise(2);
    EXPECT_THAT(seen, ElementsAre("once", "owned"));
    EXPECT_FALSE(event);
}

}  // namespace
}  // namespace tandril
