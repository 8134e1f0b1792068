// The end-of-run menu's count of score, coins, kills and chests.
#include "engine/animation/clip_player.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/services/analytics.h"
#include "engine/storage/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/run/end_of_run_menu.h"
#include "menus/tutorial_sections.h"
#include "progression/economy/resource_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

// The share of a total that is counted in one second.
constexpr float kCountRate = 1.5f;
constexpr float kHighScorePause = 0.6f;
constexpr float kBadgeSwellSeconds = 0.5f;

void RestartTallySound() {
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTally();
}

void MarkEndOfCount() {
    GameAudioController::PlayScoreTallyEnd();
    RestartTallySound();
}

// Returns with the tally sound running again, as `MarkEndOfCount` does, so `Tally` can go on after
// either. Time in the pause state does not count toward the wait.
Routine CelebrateHighScore() {
    GameAudioController::StopScoreTally();
    GameAudioController::PlayHighScore();
    for (float waited = 0; waited < kHighScorePause;) {
        if (GameData::GameState != GameState::Pause) waited += Time::Delta();
        co_await NextFrame{};
    }
    RestartTallySound();
}

// The label is optional.
Routine CountUp(float total, Ref<ui::Label> label) {
    // The fraction is dropped, so 950.7 counts to 950. A total below 1 gives a target of 0: the
    // loop is skipped and the label keeps its text.
    const int target = static_cast<int>(total);
    for (int shown = 0; shown < target;) {
        // At least 1, or a small total would stand still: 20 points at 0.02 seconds a frame give
        // 0.6, which would be cut to 0. The `min` below keeps the last step from passing the
        // target.
        const int step = static_cast<int>(std::max(1.0f, total * Time::Delta() * kCountRate));
        shown += std::min(step, target - shown);
        if (label) label->SetText(Culture::Grouped(shown));
        co_await NextFrame{};
    }
}

}  // namespace

// Each `co_await` holds the next count back until the last is done, and the buttons stay disabled
// until `EndTally`.
Routine MenuEndOfLevel::Tally() {
    ninjaTally->SetText("");
    SetButtonsInteractable(false);
    co_await GameConstants::waitForHalfSecond;

    RestartTallySound();
    co_await CountUp(GameData::ScoreThisRun, scoreTxt);
    if (GameData::HitHighscore) {
        co_await CelebrateHighScore();
    } else {
        MarkEndOfCount();
    }
    // No label shows the distance, so this count is only heard.
    co_await CountUp(GameData::DistanceThisRun, nullptr);
    MarkEndOfCount();
    co_await CountUp(GameData::CoinsCollectedOnRun, coinsTxt);
    MarkEndOfCount();
    co_await TallyKills();

    EndTally();
    GameAudioController::PlayScoreTallyEnd();
    if (GameData::tutorialSection == TutorialSection::kFirstChest) tapFinger->SetActive(true);
    ToggleChestIndicators();
}

void MenuEndOfLevel::EndTally() {
    tallyingNinjas = false;
    GameAudioController::StopScoreTally();
    GameData::HasSeenDeathScreenThisRun = true;
    SetButtonsInteractable(true);
}

void MenuEndOfLevel::SetButtonsInteractable(bool interactable) {
    for (ui::Button* button : {homeButton, playButton, chestsButton, doubleRewardButton}) {
        button->interactable = interactable;
    }
}

// Splits the run's kills into those that finish the first chest, a full `perChest` for each later
// chest, and the rest. With 50 a chest, 30 at the start and 100 on the run, two chests are gained
// and progress ends at 30: 20 kills finish the first chest, 50 the second, and 30 remain.
Routine MenuEndOfLevel::TallyKills() {
    const ResourceManager& economy = *ResourceManager::Manager;
    const int perChest = GameData::KillsPerChest;
    const int progress = economy.CurrentChestProgress();
    const int chestsGained = economy.GetTotalChestQty() - GameData::ChestsAtStartOfRun;
    // Without a new chest, progress still includes the kills from before the run, so they are
    // taken off: from 30 to 42 is 12.
    const int killsPastLastChest = chestsGained == 0 ? progress - GameData::KillsAtStartOfRun : progress;
    const int killsIntoFirstChest = economy.GetKillsOnRun() - killsPastLastChest - (chestsGained - 1) * perChest;

    int counted = 0;
    StartHeadPulse();
    for (int chest = 1; chest <= chestsGained; ++chest) {
        const int kills = chest == 1 ? killsIntoFirstChest : perChest;
        // The time equals the empty part of the bar, so a bar at 0.6 takes 0.4 seconds.
        co_await FillKillBar(1, counted, counted + kills, 1 - progressBar->fillAmount);
        counted += kills;

        chestAnimation.PerformAnimation();
        GameAudioController::PlayGemReward1();
        chestTallyTxt->SetText(std::to_string(chest));
        chestTallyGO->SetActive(true);
        // The half second below is longer than the tenth that `PulseHead` waits, so the old pulse
        // ends before a new one sets the flag again. Otherwise two would run at once.
        tallyingNinjas = false;
        co_await GameConstants::waitForHalfSecond;
        // `FillKillBar` starts from the current fill, so the bar must be emptied before the next
        // chest.
        progressBar->fillAmount = 0;
        Analytics::LogEvent("GemChest_Earned");
        StartHeadPulse();
    }
    // The more kills remain, the slower the bar: with `timerMod` at 3, 25 of 50 take two thirds of
    // a second and 40 of 50 take 1.67 seconds.
    const float rate = timerMod * (1 - static_cast<float>(killsPastLastChest) / perChest);
    co_await FillKillBar(static_cast<float>(progress) / perChest, counted, counted + killsPastLastChest, 1 / rate);
}

Routine MenuEndOfLevel::FillKillBar(float fillTo, int killsFrom, int killsTo, float seconds) {
    const float fillFrom = progressBar->fillAmount;
    for (float timer = 0; timer < 1;) {
        // A time of 0, as when the bar is already full, jumps to the end and avoids a division by
        // zero.
        timer = seconds > 0 ? timer + Time::Delta() / seconds : 1;
        progressBar->fillAmount = Lerp(fillFrom, fillTo, timer);
        const float kills = Lerp(static_cast<float>(killsFrom), static_cast<float>(killsTo), timer);
        ninjaTally->SetText(fmt::format("+{}", static_cast<int>(std::floor(kills))));
        co_await NextFrame{};
    }
}

void MenuEndOfLevel::StartHeadPulse() {
    tallyingNinjas = true;
    StartRoutine(PulseHead());
}

Routine MenuEndOfLevel::PulseHead() {
    do {
        ninjaHeadPulse->Play(ninjaHeadPulse->DefaultClip()->name);
        co_await GameConstants::waitForTenthSecond;
    } while (tallyingNinjas);
}

Routine MenuEndOfLevel::IncrementChests() {
    // A hidden badge already reads 1, ready for a first chest, so it must not be counted up from.
    const int chests = chestTallyGO->ActiveSelf() ? Culture::ParseInt(chestTallyTxt->Text()).value_or(0) : 0;
    chestTallyGO->SetActive(true);
    // Read before the swell, so that the badge returns to the size it had.
    const Vec3 rest = chestTallyGO->LocalScale();
    co_await ScaleChestBadge(rest, rest * 1.5f);
    chestTallyTxt->SetText(std::to_string(chests + 1));
    co_await ScaleChestBadge(rest * 1.5f, rest);
}

Routine MenuEndOfLevel::ScaleChestBadge(Vec3 from, Vec3 to) {
    for (float elapsed = 0; elapsed < kBadgeSwellSeconds;) {
        elapsed += Time::Delta();
        chestTallyGO->SetLocalScale(Lerp(from, to, elapsed / kBadgeSwellSeconds));
        co_await NextFrame{};
    }
}

}  // namespace tandril
