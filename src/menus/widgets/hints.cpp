/*
 * Drives two looping hints from `OnFrame`, one by scaling an object and one by swapping a hand's
 * sprites.
 */
#include "menus/widgets/hints.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tandril {
namespace {

constexpr float kLargestPulse = 1.25f;
constexpr float kGrowStep = 1.005f, kShrinkStep = 0.995f;
constexpr float kFirstPoseEnd = 0.2f, kSecondPoseEnd = 0.4f, kTapEnd = 0.6f;

}  // namespace

void UIPulse::OnFrame() {
    if (!objectToPulse->ActiveInHierarchy()) return;
    // The frame that finds a limit reached only turns the direction round. Growing from 1 takes 45
    // steps, as 1.005 to the 45th is about 1.252.
    if (growing ? scale >= kLargestPulse : scale <= 1) {
        growing = !growing;
        return;
    }
    scale *= growing ? kGrowStep : kShrinkStep;
    objectToPulse->SetLocalScale(scale);
}

void TipTap::OnFrame() {
    if (timer < kTapEnd) timer += Time::Delta();
    if (timer >= kTapEnd) {
        timer = 0;
        return;
    }
    Hand->sprite = timer < kFirstPoseEnd ? Tap1 : timer < kSecondPoseEnd ? Tap2 : Tap3;
}

}  // namespace tandril
