#include "drive/route_planner.h"

#include <gtest/gtest.h>

namespace tandril {
namespace {

// The autopilot plans on the run speed as it finds it. One at which the hero barely moves, or leaps out of sight at
// once, must still give an answer.
TEST(RoutePlanner, FindsAnAnswerAtAnySpeed) {
    const TrackView view(0);
    for (const float speed : {0.0f, 1e-30f, 0.4f, 1e30f}) {
        const Ghost hero{.runSpeed = speed};
        EXPECT_EQ(RoutePlanner::FindCrash(view, hero, {}, 0), std::nullopt) << speed;
        EXPECT_TRUE(RoutePlanner(view, 0).Plan(hero, 0)) << speed;
    }
}

}  // namespace
}  // namespace tandril
