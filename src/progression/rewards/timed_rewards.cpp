/*
 * Pays a ladder of rewards for time spent playing. OnFrame counts toward the current rung, pays it
 * and moves up; once the ladder is done, it counts toward a reset instead. currentReward is both
 * the number of rungs paid and the index of the next one. OnCreated restores the progress, and
 * Save stores it on loss of focus, on pause and before a flush of the preferences.
 */
#include "progression/rewards/timed_rewards.h"

#include <algorithm>

#include "engine/scene/event.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "player/game_player.h"
#include "progression/economy/wallet.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

constexpr std::string_view kCurrentRewardKey = "CurrentReward";
constexpr std::string_view kTimerKey = "TimedRewardsTimer";
constexpr std::string_view kResetTimerKey = "TimedRewardsResetTimer";
constexpr std::string_view kLastCheckKey = "TimeOfLastCheckReward";
constexpr std::string_view kLastResetCheckKey = "TimeOfLastResetCheckReward";

// With this many rungs paid, time spent away from the game counts toward the reset.
constexpr int kRungsForTimeAway = 3;

DateTime StoredTime(std::string_view key, DateTime fallback) {
    return DateTime::Parse(Preferences::GetString(key)).value_or(fallback);
}

// The rung timer stands still outside a run, before an age has been picked and while the player is
// dead.
bool IsRunning() {
    return GameData::GameState == GameState::Playing && csDrossel::Instance->hasPickedAge &&
           GamePlayer::GamePlayerPlayerState() != PlayerState::Dead;
}

}  // namespace

void MKTimedRewards::TimedReward::GiveReward() {
    // Keeps a rung from paying twice, even if this is called again from elsewhere.
    if (given) return;
    Log::Info("TimedRewards: Reward Given!");
    if (reward == RewardType::Coins) Wallet::AddCoins(amount);
    if (reward == RewardType::Gems) Wallet::AddGems(amount);
    Wallet::RefreshTopBar();
    given = true;
    giveReward.Raise();
}

void MKTimedRewards::OnCreated() {
    Instance = this;
    Load();
    CheckForReset();
    // The given flags are not stored but rebuilt from the position, after CheckForReset may have
    // set it to 0. At position 2, rungs 0 and 1 are marked.
    for (int rung = 0; rung < std::ssize(timedRewards); ++rung) timedRewards[rung].given = rung < currentReward;
    // Saving before the flush puts the current timers into what is written.
    Preferences::BeforeFlush().Subscribe(this, &MKTimedRewards::Save);
}

void MKTimedRewards::OnFrame() {
    if (!IsLadderDone() && IsRunning()) {
        timer += Time::Delta();
        // The timer restarts at each rung, so the times do not include earlier ones: rungs of 60
        // and 120 seconds pay after about 60 and 180 seconds of play.
        if (TimedReward& rung = timedRewards[currentReward]; rung.time <= timer) {
            rung.GiveReward();
            timer = 0;
            ++currentReward;
        }
    }
    // Tested afresh, not as an else, so the frame that pays the last rung already counts toward
    // the reset. This timer also runs outside a run.
    if (IsLadderDone()) {
        resetTimer += Time::Delta();
        if (resetTimerMax <= resetTimer) CheckForReset();
    }
}

void MKTimedRewards::OnAppFocus(bool hasFocus) {
    if (!hasFocus) Save();
}

void MKTimedRewards::OnAppPause(bool paused) {
    if (paused) Save();
}

void MKTimedRewards::CheckForReset() {
    const DateTime now = Calendar::Now();
    // Compares calendar dates, not elapsed time: a check at 23:50 followed by one at 00:10 finds a
    // new day.
    const bool newDay = now.Day() != TimeOfLastCheck.Day() || now.Month() != TimeOfLastCheck.Month();
    // An exact tie does not reset yet; OnFrame adds more time and asks again.
    if (resetTimer > resetTimerMax || newDay) ResetLadder();
    TimeOfLastCheck = now;
    Preferences::SetString(kLastCheckKey, now.ToString());
}

void MKTimedRewards::ResetLadder() {
    Log::Info("RESET REWARD");
    for (TimedReward& rung : timedRewards) rung.Reset();
    currentReward = 0;
    timer = 0;
    resetTimer = 0;
}

void MKTimedRewards::Load() {
    // Stops a negative stored value from being used as an index.
    currentReward = std::max(Preferences::GetInt(kCurrentRewardKey, currentReward), 0);
    timer = Preferences::GetFloat(kTimerKey, timer);
    TimeOfLastCheck = StoredTime(kLastCheckKey, TimeOfLastCheck);
    TimeOfLastResetCheck = StoredTime(kLastResetCheckKey, TimeOfLastResetCheck);
    // Without a stored timer there is no earlier count to which time away could be added.
    if (!Preferences::HasKey(kResetTimerKey)) return;
    resetTimer = Preferences::GetFloat(kResetTimerKey);
    // With 100 seconds stored and 600 spent away, three paid rungs give 700, while two leave 100.
    // OnCreated checks for a reset straight after, so a long absence can restart the ladder at
    // once.
    if (currentReward >= kRungsForTimeAway)
        resetTimer += static_cast<float>((Calendar::Now() - TimeOfLastResetCheck).TotalSeconds());
}

void MKTimedRewards::Save() {
    // Taken together with the timers, because Load measures the time away from this moment.
    TimeOfLastResetCheck = Calendar::Now();
    Preferences::SetFloat(kTimerKey, timer);
    Preferences::SetFloat(kResetTimerKey, resetTimer);
    Preferences::SetString(kLastResetCheckKey, TimeOfLastResetCheck.ToString());
    Preferences::SetInt(kCurrentRewardKey, currentReward);
}

}  // namespace tandril
