/*
 * Counts a collectable's runs by the clock and pays for them. CheckUpdate has to be called for
 * time to count, and Init sets the moment from which the first interval runs; a press on the
 * button then resets the record and adds its reward to the wallet.
 */
#include "progression/legacy/collectable.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/visibility.h"
#include "progression/economy/wallet.h"

namespace tandril {

void MKCollectableRun::Init() {
    lastUpdateTime = Calendar::Now();
}

void MKCollectableRun::CheckUpdate() {
    lastTimeCheck = Calendar::Now();
    nextTimeCheck = lastUpdateTime.AddMinutes(UpdateMinutes);
    // One check adds one step at most: with UpdateMinutes at 1, a check after ten minutes adds
    // RunsPerUpdate once, and the next interval starts from now.
    if (lastTimeCheck > nextTimeCheck) {
        RunsDone += RunsPerUpdate;
        ReadyToCollect = RunsDone >= RunsToDo;
        lastUpdateTime = lastTimeCheck;
    }
    constexpr std::string_view kLongTime = "HH:mm:ss";
    lastTimeCheckTS = lastTimeCheck.ToString(kLongTime);
    lastUpdateTimeTS = lastUpdateTime.ToString(kLongTime);
    nextTimeCheckTS = nextTimeCheck.ToString(kLongTime);
}

void MKCollectableRun::Collect() {
    ReadyToCollect = false;
    RunsDone = 0;
}

void MKCollectableUI::UpdateInfo() {
    if (!CollectableRun) return;
    // However often this is called, one press must pay once.
    Collect->onClick.UnsubscribeAll(this);
    Collect->onClick.Subscribe(this, &MKCollectableUI::CollectClick);
}

void MKCollectableUI::CollectClick() {
    if (!CollectableRun) return;
    CollectableRun->Collect();
    AmountNeeded->SetActive(true);
    ui::SetShown(Collect, false);
    // Collect has already zeroed RunsDone, so a goal of 5 reads "0/5 Runs".
    RunsToDo->SetText(fmt::format("{}/{} Runs", CollectableRun->RunsDone, CollectableRun->RunsToDo));
    Wallet::AddCoins(CollectableRun->Reward);
    Wallet::RefreshTopBar();
}

}  // namespace tandril
