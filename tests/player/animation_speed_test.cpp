/*
 * Checks that a looping clip stops in a pause, slows with the tutorial and afterwards returns to
 * the speed set for its own object.
 */
#include "player/animation/animation_speed.h"

#include "engine/animation/clip_player.h"
#include "engine/host/application.h"
#include "engine/scene/scene_object.h"
#include "player/animation/scene_animations.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

TEST(AnimationSpeed, ClipsFollowThePauseAndTheTutorialSpeedAndGetTheirOwnBack) {
    SceneObject::Create("Controller").Add<AnimationSpeedController>();
    SceneObject& windmill = SceneObject::Create("Windmill");
    const ClipState& turn = windmill.Add<ClipPlayer>().AddClip(
        std::make_shared<AnimationClip>(AnimationClip{"Turn", 1, WrapMode::Loop, {}}));
    windmill.Add<SlowAnimation>().Speed = 0.4f;
    windmill.Add<AnimationSpeed>();

    const auto speedWhen = [&](GameState state, float tutorialSpeed) {
        GameData::GameState = state;
        GameData::TutorialSpeed = tutorialSpeed;
        // Several frames let a change of state pass through the controller to the clip before its
        // speed is read.
        for (int frame = 0; frame < 3; ++frame) Application::Frame(0.02f);
        return turn.speed;
    };
    EXPECT_EQ(speedWhen(GameState::Playing, 1), 0.4f);
    EXPECT_EQ(speedWhen(GameState::Pause, 1), 0);
    EXPECT_EQ(speedWhen(GameState::Playing, 1), 0.4f);
    // The factors multiply, 0.4 * 0.5 = 0.2, and the next line shows that the result does not
    // replace the clip's own speed.
    EXPECT_EQ(speedWhen(GameState::Playing, 0.5f), 0.2f);
    EXPECT_EQ(speedWhen(GameState::Playing, 1), 0.4f);

    // The list is static and outlives the object, so a destroyed member has to remove itself.
    DestroyNow(&windmill);
    EXPECT_TRUE(AnimationSpeedController::AnimationPauseList.empty());
}

}  // namespace
}  // namespace tandril
