/*
 * Shows a rewarded video and answers each request with its success or failure continuation. The
 * kit's events set flags: closing ends the watch, which starts a short wait for the reward and
 * loads the next video. The outcome of that wait, or a failure to show, goes through Settle, which
 * closes the request. Failed loads are retried with growing delays.
 */
#include "platform/adverts/rewarded.h"

#include <algorithm>

#include "engine/services/advert_kit.h"
#include "engine/services/device.h"
#include "menus/menu_manager.h"
#include "platform/adverts/advert_manager.h"
#include "platform/adverts/video_reward_helper.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

// The kit may report the reward a little after the close.
constexpr int kRewardGraceFrames = 10;

// The first failure is retried at once; each further one in a row waits longer.
constexpr float kRetrySeconds[] = {0, 0, 1, 2, 4, 8, 15, 30};

}  // namespace

void MKRewarded::Create(const std::string& key) {
    rewardedAd = std::make_shared<FullScreenAd>(AdFormat::Rewarded, key);
    rewardedAd->loaded.Subscribe([this] {
        Log::Info("Adverts: the video has loaded");
        failedLoads_ = 0;
    });
    rewardedAd->failedToLoad.Subscribe([this](const AdError& error) { OnFailedToLoad(error); });
    rewardedAd->opening.Subscribe([this] {
        Log::Info("Adverts: the video is opening");
        if (RewardedAdOpening) RewardedAdOpening();
    });
    rewardedAd->failedToShow.Subscribe([this](const AdError& error) { OnFailedToShow(error); });
    rewardedAd->earnedReward.Subscribe([this](const AdReward& reward) {
        Log::Info("Adverts: the video has earned {} {}", reward.amount, reward.type);
        // Only noted here; AwaitReward turns it into the completion after the video has closed.
        earnedRewarded = true;
    });
    rewardedAd->closed.Subscribe([this] {
        Log::Info("Adverts: the video has closed");
        adFinished = true;
    });
    rewardedAd->Load(MoskelAdManager::BuildRequest("video"));
}

bool MKRewarded::IsReady() const {
    return rewardedAd && rewardedAd->IsLoaded();
}

void MKRewarded::Show(RewardType rewardType, std::function<void()> onComplete, std::function<void()> onFail) {
    // The showing under way keeps its continuations and its reward.
    if (showing_) {
        // Puts back the type of the video under way, in case the refused caller has already
        // written its own.
        VideoRewardHelper::Instance()->lastVideoRewardType = lastVideoType;
        if (onFail) onFail();
        return;
    }
    showing_ = true;
    rewardedAdCompleteCallback = std::move(onComplete);
    rewardedAdFailedCallback = std::move(onFail);
    // Cleared before showing, so that a late event from an earlier video cannot settle this one.
    earnedRewarded = adFinished = false;
    VideoRewardHelper::Instance()->lastVideoRewardType = lastVideoType = rewardType;

    // Fails at once and starts no load.
    if (!IsReady()) return VideoFailed();
    rewardedAd->Show();
    finishWatch_ = manager_.StartRoutine(WatchForFinish());
}

Routine MKRewarded::WatchForFinish() {
    while (!adFinished) co_await NextFrame{};
    // AwaitReward lets a frame pass before its first check, so RewardedAdClosing is called before
    // either continuation.
    WaitForReward();
    Load();
    if (RewardedAdClosing) RewardedAdClosing();
}

void MKRewarded::WaitForReward() {
    m_IWaitForReward.Stop();
    m_IWaitForReward = RoutineHost().StartRoutine(AwaitReward());
}

Routine MKRewarded::AwaitReward() {
    for (int frame = 0; frame < kRewardGraceFrames; ++frame) {
        co_await NextFrame{};
        // Taking the flag down as it is read lets one reward complete only one video. If none
        // arrives within ten frames, the video counts as failed.
        if (std::exchange(earnedRewarded, false)) {
            VideoComplete();
            co_return;
        }
    }
    VideoFailed();
}

void MKRewarded::VideoComplete() {
    Settle(rewardedAdCompleteCallback);
}
void MKRewarded::VideoFailed() {
    Settle(rewardedAdFailedCallback);
}

// The continuation is a copy, since it may itself ask for the next video.
void MKRewarded::Settle(std::function<void()> continuation) {
    // The flag drops before the call, so the continuation can start another Show, and a second
    // settlement of the same video does nothing.
    if (std::exchange(showing_, false) && continuation) continuation();
}

void MKRewarded::OnFailedToLoad(const AdError& error) {
    MoskelAdManager::LogFailure("video", error);
    // The index stops at the last entry: the first failure waits 0 s, the second 1 s, the third 2
    // s, and the seventh and later 30 s.
    failedLoads_ = std::min<int>(failedLoads_ + 1, std::size(kRetrySeconds) - 1);
    Load();
}

void MKRewarded::OnFailedToShow(const AdError& error) {
    MoskelAdManager::LogFailure("video", error);
    // The watch waits for a close, so it is stopped here and the failure settled directly.
    finishWatch_.Stop();
    VideoFailed();
    Load();
}

void MKRewarded::Load() {
    m_ILoadRewardedAdvert.Stop();
    m_ILoadRewardedAdvert = RoutineHost().StartRoutine(LoadWhenOnline());
}

Routine MKRewarded::LoadWhenOnline() {
    // The delay applies only when online, since offline the loop below already holds the load
    // back. That loop comes second to catch a connection lost during the delay.
    if (Device::IsOnline() && kRetrySeconds[failedLoads_] > 0) co_await WaitForSeconds{kRetrySeconds[failedLoads_]};
    while (!Device::IsOnline()) co_await GameConstants::waitForOneSecond;
    // Builds a new advert with a new request, so the consent is read afresh on every retry.
    Create(manager_.RewardedKey);
}

Component& MKRewarded::RoutineHost() const {
    if (NMenuManager::Manager) return *NMenuManager::Manager;
    return manager_;
}

}  // namespace tandril
