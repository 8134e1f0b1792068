/*
 * Pins down when a lazily made singleton comes to life, which of several candidates is kept and
 * what shutdown changes. Clock counts its own set-ups, so a test can tell finding an instance from
 * setting one up. Radio is never asked for an instance and shows that one type's state does not
 * leak into another's.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include "engine/host/application.h"

namespace tandril {

struct Clock : Singleton<Clock> {
    static inline int setUps = 0;

    void Constructor() override {
        ++setUps;
        Create();
    }
};
struct Radio : Singleton<Radio> {};

namespace {

class SingletonTest : public testing::Test {
protected:
    SingletonTest() { Clock::setUps = 0; }
};

TEST_F(SingletonTest, IsMadeOnFirstUseAndADuplicateRemovesItself) {
    EXPECT_FALSE(Clock::InstanceExists());
    const Ref<Clock> first = Clock::Instance();
    EXPECT_EQ(first->Object().Name(), "Clock");
    EXPECT_FALSE(Radio::InstanceExists());

    // The second Clock takes its whole object with it within a frame, without being set up.
    const Ref<SceneObject> duplicate = SceneObject::Create("Second").Add<Clock>().Object();
    Application::Frame(0.02f);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Clock::Instance(), first);
    EXPECT_EQ(Clock::setUps, 1);

    DestroyNow(&first->Object());
    EXPECT_TRUE(Clock::Instance());
    EXPECT_EQ(Clock::setUps, 2);
}

TEST_F(SingletonTest, TakesTheFirstInactiveOneAndSetsItUpWhenActivated) {
    SceneObject& root = SceneObject::Create("Root");
    root.SetActive(false);
    Clock& first = root.AddChild("A").Add<Clock>();
    const Ref<Clock> second = root.AddChild("B").Add<Clock>();

    // An inactive Clock is found but not set up: the count stays 0 until its root is activated.
    EXPECT_EQ(Clock::Instance(), &first);
    Application::Frame(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(Clock::setUps, 0);

    root.SetActive(true);
    EXPECT_EQ(Clock::setUps, 1);
    EXPECT_EQ(first.Object().Name(), "Clock");
}

TEST_F(SingletonTest, IsNotMadeAgainWhileQuitting) {
    Clock::Instance();
    Application::Shutdown();
    EXPECT_FALSE(Clock::Instance());
    EXPECT_EQ(Scenes::ObjectCount(), 0);
    EXPECT_FALSE(Radio::Quitting);
}

}  // namespace
}  // namespace tandril
