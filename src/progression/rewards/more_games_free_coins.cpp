/*
 * Pays a gift of coins or gems and then locks its button until a stored time. Init comes first: it
 * loads the lock and picks the pictures. After that the owner calls UpdateTime to refresh the
 * countdown and starts Claim on a press. ShowLock brings the button, tick and timer in line with
 * the claimed and in-flight flags.
 */
#include "progression/rewards/more_games_free_coins.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/visibility.h"
#include "foundation/extensions/helpers.h"
#include "platform/android/vibrator.h"
#include "progression/economy/wallet.h"

namespace tandril {
namespace {

constexpr std::string_view kClaimedKey = "MGFCClaimed";
constexpr std::string_view kLockEndKey = "MGFCTimeRemaining";

}  // namespace

void MoreGamesFreeCoins::Init(int rewardAmount, RewardType type) {
    if (Preferences::HasKey(kClaimedKey)) claimed = Moskel::MKHelpers::GetBool(kClaimedKey, false);
    // Text that does not parse leaves the member's present value in place.
    timeRemaining = DateTime::Parse(Preferences::GetString(kLockEndKey)).value_or(timeRemaining);
    rewardType = type;
    amount = rewardAmount;
    amountText->SetText(std::to_string(amount));

    const SpritePtr& sprite = type == RewardType::Coins ? images.coins : images.gems;
    rewardSprite->sprite = sprite;
    coinAnim.rewardAnimationObject->SetSprite(sprite);
    Flight().sprite = sprite;
    ShowLock();
}

void MoreGamesFreeCoins::ShowLock() {
    // The panel can be closed and opened again while a claim is in the air.
    button->interactable = !claimed && !inFlight_;
    tick->SetActive(claimed);
    ui::SetShown(timerText, claimed);
}

bool MoreGamesFreeCoins::CanClaim() {
    // Tests the parts that UpdateTime last worked out. They start at 0, which counts as run out,
    // so UpdateTime has to run after Init before this answer reflects a stored lock.
    if (LockHasRunOut()) claimed = false;
    return !claimed;
}

void MoreGamesFreeCoins::UpdateTime() {
    const TimeSpan left = timeRemaining - Calendar::Now();
    hoursLeft = left.Hours();
    minutesLeft = left.Minutes();
    secondsLeft = left.Seconds();
    timerText->SetText(fmt::format("{:02}:{:02}:{:02}", hoursLeft, minutesLeft, secondsLeft));
    // CanClaim clears the claimed flag once the lock has run out, and ShowLock then frees the
    // button and hides the timer.
    if (CanClaim()) ShowLock();
}

Routine MoreGamesFreeCoins::Claim() {
    MKVibrator::Vibrate(0.05f);
    // Set before ShowLock, because claimed is still false during the flight and the button would
    // otherwise accept a second press.
    inFlight_ = true;
    ShowLock();
    Flight().PerformAnimation();
    co_await WaitForSeconds{Flight().speed};

    if (rewardType == RewardType::Coins) {
        Wallet::AddCoins(amount);
    } else {
        Wallet::AddGems(amount);
    }
    inFlight_ = false;
    claimed = true;
    // The new end must be in place before UpdateTime: with the old parts still at zero, CanClaim
    // would undo the claim at once.
    timeRemaining = Calendar::Now().AddHours(hoursToUnlock);
    UpdateTime();
    ShowLock();
    Wallet::RefreshTopBar();
    Moskel::MKHelpers::SetBool(kClaimedKey, true);
    Preferences::SetString(kLockEndKey, timeRemaining.ToString());
}

}  // namespace tandril
