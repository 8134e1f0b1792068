/*
 * Reacts to moments in the reward animations by switching pictures, writing amounts, playing
 * sounds and freeing the continue button. It pays nothing itself: it reads the progress from
 * MKTimedRewards and the gem count from GameData.
 */
#include "progression/rewards/reward_hooks.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/economy/wallet.h"
#include "progression/rewards/timed_rewards.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"

namespace tandril {

void GemsAnim::EnableGems() {
    const std::array pictures{gem1x, gems2x, gems3x, gems4x};
    // The ladder's position is one past the rung last paid: 3 shows gems3x. At 0 the result is -1,
    // and the pictures stay as they are.
    const int shown = MKTimedRewards::Instance->currentReward - 1;
    if (shown < 0 || shown >= std::ssize(pictures)) return;
    for (int i = 0; i < std::ssize(pictures); ++i) pictures[i]->SetActive(i == shown);
}

void GemsAnim::SetGemsAmount() {
    GemsScore->SetText(std::to_string(GameData::gemsToSpend));
}

void GemsAnim::SetRewardAmount() {
    const MKTimedRewards& ladder = *MKTimedRewards::Instance;
    // A finished ladder has no next rung to read, so the label keeps its text.
    if (!ladder.IsLadderDone())
        rewardAmount->SetText(fmt::format("x{}", ladder.timedRewards[ladder.currentReward].amount));
    Gem->color = GemGray;
}

void GemsAnim::PlaySounds23() {
    EnableGems();
    GameAudioController::PlayGemReward2();
    GameAudioController::PlayGemReward3();
}

void UpdateRewardCard::RewardGiven() {
    continueButton->interactable = true;
    Wallet::RefreshTopBar();
    GameAudioController::PlayGemReward2();
}

}  // namespace tandril
