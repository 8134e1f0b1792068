/*
 * Plays clips on a small model and checks where its arm stands after time is moved on by hand. The
 * fixture gives the player two one-second clips: one carries the arm 4 along x, the other has no
 * tracks. Both tests start a clip, step AdvanceAll and compare the arm's local position, in which
 * the offset is added to the resting (0, 1, 0).
 */
#include "engine/animation/clip_player.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"

namespace tandril {
namespace {

class ClipPlayerTest : public testing::Test {
protected:
    ClipPlayerTest() {
        arm.SetLocalPosition({0, 1, 0});
        player.AddClip(std::make_shared<AnimationClip>(
            AnimationClip{"reach", 1, WrapMode::Once, {{"Arm", {{}, {.offset = {4, 0, 0}}}}}}));
        player.AddClip(std::make_shared<AnimationClip>(AnimationClip{"rest", 1, WrapMode::Loop, {}}));
    }

    SceneObject& model = SceneObject::Create("model");
    SceneObject& arm = model.AddChild("Body").AddChild("Arm");
    ClipPlayer& player = model.Add<ClipPlayer>();
};

TEST_F(ClipPlayerTest, AClipPlaysAtItsSpeedAndLeavesItsLastPose) {
    EXPECT_FALSE(player.Play("unknown"));
    player.State("reach")->speed = 2;
    player.Play("reach");
    ClipPlayer::AdvanceAll(0.25f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(2, 1, 0));
    player.Rewind("reach");
    ClipPlayer::AdvanceAll(0.25f);
    EXPECT_TRUE(player.IsPlaying("reach"));
    ClipPlayer::AdvanceAll(0.3f);
    // At double speed the clip goes from 0.5 past its end at 1, so it stops and the arm keeps the
    // full offset.
    ClipPlayer::AdvanceAll(0.3f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(arm.LocalPosition(), Vec3(4, 1, 0));
}

TEST_F(ClipPlayerTest, BothClipsPlayUntilACrossFadeIsOver) {
    player.Play("reach");
    player.CrossFade("rest", 0.5f);
    ClipPlayer::AdvanceAll(0.25f);
    EXPECT_TRUE(player.IsPlaying("reach") && player.IsPlaying("rest"));
    // The first clip is at 0.25, an offset of 1, and half faded out, which leaves 0.5.
    EXPECT_EQ(arm.LocalPosition(), Vec3(0.5f, 1, 0));
    ClipPlayer::AdvanceAll(0.25f);
    EXPECT_FALSE(player.IsPlaying("reach"));
    ClipPlayer::AdvanceAll(5);
    EXPECT_TRUE(player.IsPlaying("rest"));
    EXPECT_EQ(arm.LocalPosition(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace tandril
