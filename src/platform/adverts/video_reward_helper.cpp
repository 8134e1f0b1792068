/*
 * Carries a video request from the menus to the advert and its outcome back to the player. A
 * request checks the network, records the reward type, raises the loading screen and hands Show
 * two continuations. Either one takes the screen down again; the successful one also restarts the
 * interstitial timer and pays.
 */
#include "platform/adverts/video_reward_helper.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/services/device.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/run/revive_menu.h"
#include "platform/adverts/video_payouts.h"
#include "platform/plugin_interface.h"
#include "player/game_player.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

constexpr float kSecondsBetweenAdverts = 60;

}  // namespace

void VideoRewardHelper::WatchVideo(RewardType rewardType) {
    lastRequestedVideo = rewardType;
    RequestVideo(rewardType);
}

void VideoRewardHelper::RequestVideo(RewardType rewardType) {
    if (!Device::IsOnline()) return MessageBox::Show("Video Advert", "No Internet Connection", MsgBoxType::Okay);
    // Set only past the network check, because VideoWatched pays by this value. A request refused
    // offline changes just lastRequestedVideo, which RetryLastVideoAgain uses.
    lastVideoRewardType = rewardType;
    SetVideoLoadingScreen();
    const Ref self(this);
    PluginInterface::AdsInstance().Rewarded.Show(
        rewardType, [self] { self->VideoWatched(); }, [self] { self->VideoFailed(); });
}

void VideoRewardHelper::VideoWatched() {
    DisableVideoLoadingScreen();
    Log::Info("VideoRewardHelper: paying for the video");
    RestartInterstitialPacing();
    PayForVideo(lastVideoRewardType, *this);
}

void VideoRewardHelper::VideoFailed() {
    DisableVideoLoadingScreen();
    MessageBox::Show("Video Advert", "No Video Available", MsgBoxType::Okay);
}

// OnFrame counts the timer up from 0 again, and nothing in this class puts the threshold back to
// its initial 30.
void VideoRewardHelper::RestartInterstitialPacing() {
    IntersitialShowThreshold = kSecondsBetweenAdverts;
    TimeBeforeInterstitialShows = 0;
}

void VideoRewardHelper::SetVideoLoadingScreen() {
    isLoadingVideo = true;
    videoLoadingText = "Video Loading...";
    if (videoLoadingScreen) videoLoadingScreen->SetActive(true);
}

void VideoRewardHelper::DisableVideoLoadingScreen() {
    isLoadingVideo = false;
    if (videoLoadingScreen) videoLoadingScreen->SetActive(false);
}

void VideoRewardHelper::CloseVideoWatchedBox() {
    if (videoWatchedObject) videoWatchedObject->SetActive(false);
}

void VideoRewardHelper::OnFrame() {
    TimeBeforeInterstitialShows += Time::Delta();

    // The back key is the way out of a revive advert that never arrives.
    if (!Input::KeyDown(Key::Escape) || !NMenuManager::Manager) return;
    // An active LoadingAd means that the revive menu is still waiting. That menu is popped before
    // the player is sent on to the death menu.
    if (NMenuManager::Manager->m_MenuResurrection->LoadingAd->ActiveInHierarchy()) {
        NMenuManager::Manager->PopMenu();
        csDrossel::Instance->m_GamePlayer->SendToDeathMenu();
    }
}

// Losing focus clears only the flag; the loading screen object is left as it is.
void VideoRewardHelper::OnAppFocus(bool hasFocus) {
    if (!hasFocus) isLoadingVideo = false;
}

}  // namespace tandril
