/*
 * Leads from a countdown to the death menu by way of an optional advert. `Show` starts the
 * routine, and either its end or a tap on the watch button calls `OnWatchClicked`. The advert's
 * two callbacks then go to `OnWatchSuccess`, which pays at once and leaves when its message box is
 * answered, or to `OnSkipClicked`, which leaves directly.
 */
#include "menus/run/pre_interstitial_menu.h"

#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/message_box.h"
#include "platform/plugin_interface.h"
#include "player/game_player.h"
#include "progression/economy/wallet.h"
#include "track/world/game_constants.h"

namespace tandril {

void PreInterMenu::OnFirstFrame() {
    watchNowBtn->onClick.Subscribe(this, &PreInterMenu::OnWatchClicked);
    skipBtn->onClick.Subscribe(this, &PreInterMenu::OnSkipClicked);
}

void PreInterMenu::Show() {
    Panel->SetActive(true);
    timer = kCountdownSeconds;
    ShowTimer();
    timerRoutine = StartRoutine(CountDown());
}

void PreInterMenu::Hide() {
    Panel->SetActive(false);
}

void PreInterMenu::ShowTimer() {
    timerTxt->SetText(fmt::format("AD STARTING IN {}...", timer));
}

Routine PreInterMenu::CountDown() {
    co_await NextFrame{};
    // Eleven passes, for `timer` from 10 down to 0, so the advert starts about eleven seconds
    // after the menu opens.
    for (; timer >= 0; --timer) {
        co_await GameConstants::waitForOneSecond;
        ShowTimer();
    }
    OnWatchClicked();
}

void PreInterMenu::OnWatchClicked() {
    // A tap must end the countdown, which would otherwise run out later and ask for the advert
    // again.
    timerRoutine.Stop();
    const Ref menu(this);
    PluginInterface::AdsInstance().RewardedInter.Show(
        RewardType::none, [menu] { menu->OnWatchSuccess(); }, [menu] { menu->OnSkipClicked(); });
}

void PreInterMenu::OnWatchSuccess() {
    Wallet::AddGems(kReward);
    const auto endRun = [menu = Ref(this)](MsgBoxResponse) {
        menu->Hide();
        GamePlayer::m_GamePlayer->SendToDeathMenu();
    };
    MessageBox::Show("CONGRATULATIONS", fmt::format("You earned {} Tokens!", kReward), MsgBoxType::Okay, endRun,
                     rewardSprite);
    Analytics::LogEvent("RewardedInter_Claimed");
}

void PreInterMenu::OnSkipClicked() {
    timerRoutine.Stop();
    GamePlayer::m_GamePlayer->SendToDeathMenu();
    Analytics::LogEvent("RewardedInter_Skipped");
}

}  // namespace tandril
