/*
 * Runs the hero into single colliders laid across a test track and checks how he is carried,
 * killed, held or refused a swipe. The fixture starts the run at the pace's frame rate and speed,
 * `AddSlab` places a collider in track coordinates, and `RunTo` moves the game on until the hero
 * reaches a point or dies. A slab outlasts a later `Lay`, which only puts the hero back before the
 * start line, so several tests meet the same slab twice under different conditions.
 */
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "player/animation/player_animation.h"
#include "player/hero/player_powerups.h"
#include "player/run_fixture.h"
#include "player/track_tags.h"

namespace tandril {
namespace {

// The surfaces that the hero knows how to meet, built here from bare colliders so that each is met on its own, at every
// pace: the probes that find them sample the hero's path once a frame.
class SurfaceTest : public AtPace<RunTest> {
protected:
    // Across all lanes from `nearZ` on, with its top at `top`.
    static SceneObject& AddSlab(std::string_view tag, int layer, float top, float nearZ, Vec2 heightAndLength) {
        SceneObject& slab = SceneObject::Create(std::string(tag));
        slab.SetTag(tag);
        slab.SetLayer(layer);
        slab.SetPosition(InWorld({0, top, nearZ}));
        // The box hangs below and ahead of the object's position, which is thus the middle of its
        // near top edge. With {0.1, 8} the centre lies at (0, -0.05, 4), so turning the slab tips
        // it about that edge.
        slab.Add<BoxCollider>(Vec3{0, -heightAndLength.x, heightAndLength.y} / 2.0f, Vec3{6, heightAndLength});
        return slab;
    }
};

TEST_P(SurfaceTest, AnAutoJumpCarriesTheHeroOverAHurdle) {
    Lay({{HLObstacleType::JUMP1, 0, 6}});
    // The slab stands from the ground up to 8, ahead of the hurdle at 6. No swipe is made, so
    // getting past the hurdle proves the automatic jump.
    AddSlab(TrackTag::kAutoJump, 0, 8, 0, {8, 0.2f});
    EXPECT_TRUE(RunTo(25));
}

TEST_P(SurfaceTest, RoadWorksKillUnderfootUnlessJumped) {
    AddSlab(TrackTag::kRoadWorks, Runner::WALKABLE_LAYER, 0.02f, 0, {0.02f, 4});
    SwipeBefore(0, 0.3f, "up");
    EXPECT_TRUE(RunTo(20));

    // The road works are still there. The hero starts again before them, this time without a
    // swipe.
    Lay({});
    EXPECT_FALSE(RunTo(5));
    EXPECT_TRUE(Hero().playerAnim->playerAnim->IsPlaying(PlayerAnimation::HIT_DUCK));
    EXPECT_EQ(CountEvents("Died"), 0) << "there is no obstacle to name";
}

TEST_P(SurfaceTest, ASlideHoldsTheHeroToItsSlopeAndRefusesSwipes) {
    Lay({{HLObstacleType::RAMP1}});
    SceneObject& slope = AddSlab(TrackTag::kSlide, Runner::WALKABLE_LAYER, 2.4f, 8, {0.1f, 8});
    slope.SetEulerAngles({17, 0, 0});
    ASSERT_TRUE(RunTo(9));
    for (const std::string_view swipe : {"left", "up", "down"}) driver->Swipe(swipe);
    ASSERT_TRUE(RunTo(14, [] {
        EXPECT_TRUE(Hero().onSlide);
        // The slope falls from its near edge at z = 8: at z = 14 the hero must be at 2.4 - 6 *
        // tan(17°), about 0.57.
        EXPECT_NEAR(Where().y, 2.4f - (Where().z - 8) * std::tan(glm::radians(17.0f)), 0.01f);
    }));
    EXPECT_EQ(Where().x, 0);
    EXPECT_FALSE(Movement().IsSliding());

    // The slope ends short of z = 16, so by 20 swipes must work again.
    ASSERT_TRUE(RunTo(20));
    driver->Swipe("left");
    EXPECT_LT(Where().x, 0);
}

TEST_P(SurfaceTest, ARoofDucksTheCameraAndGivesNoFootingForAJump) {
    constexpr int kRoofLayer = 20;
    const auto cameraHeight = [] { return Camera::Main()->Object().Position().y; };
    RunTo(-1);
    const float inTheOpen = cameraHeight();
    SceneObject& roof = AddSlab(TrackTag::kRoof, kRoofLayer, 2.4f, 0, {0.1f, 20});
    RunTo(18);
    EXPECT_LT(cameraHeight(), inTheOpen - 0.8f);
    RunTo(45);
    EXPECT_NEAR(cameraHeight(), inTheOpen, 0.05f);

    Lay({{HLObstacleType::RAMP1}});
    // The roof now covers z = 9 to 29 with its top at 2, and the ramp leads the hero onto it. At
    // 20 he rests there, yet does not count as on the ground.
    roof.SetPosition(InWorld({0, 2, 9}));
    ASSERT_TRUE(RunTo(20));
    driver->Swipe("up");
    EXPECT_NEAR(Where().y, 2, 0.01f);
    EXPECT_FALSE(Hero().IsOnGround());
    EXPECT_FALSE(Movement().IsRising());
}

TEST_P(SurfaceTest, TheDoubleJumpWorksOnceAFlightAndIsHalvedHighInATunnel) {
    // The swipe acts in its own frame, whose gravity is already taken from the rise.
    const float gravityOfAFrame =
        GameConstants::PlayerJumpGravity * GameConstants::JumpSpeedMod / static_cast<float>(GetParam().framesPerSecond);
    const auto riseAfterSwipe = [&](float wait) {
        driver->Wait(wait);
        driver->Swipe("up");
        return Movement().m_PlayerJumpVelocity - gravityOfAFrame;
    };
    GameData::DoubleJumpTimeRemaining = 30;
    Hero().playerPowerups->CanDoubleJump = true;
    // This is the ordinary jump from the ground. The next swipe, 0.4 seconds into the flight, is
    // the double jump.
    riseAfterSwipe(0);
    EXPECT_NEAR(riseAfterSwipe(0.4f), 5, 0.01f);
    EXPECT_LT(riseAfterSwipe(0.4f), 1) << "no third jump";
    driver->Wait(1.5f);

    // The spring platform, not a swipe, throws the hero up, so the one swipe here is already the
    // double jump. Its rise is half of the 5 measured in the open.
    Lay({{HLObstacleType::SPRING_PLATFORM}})->Name = "Tunnel";
    RunTo(0);
    EXPECT_NEAR(riseAfterSwipe(0.4f), 2.5f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(, SurfaceTest, EveryPace(), PaceName);

}  // namespace
}  // namespace tandril
