#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "engine/services/advert_types.h"
#include "platform/adverts/reward_type.h"

namespace tandril {

class FullScreenAd;
class MoskelAdManager;

// The rewarded video, which tells its caller whether the reward was earned and then loads the next. The advert manager
// owns it; screens ask for it through `VideoRewardHelper`.
class MKRewarded {
public:
    explicit MKRewarded(MoskelAdManager& manager) : manager_(manager) {}

    void Create(const std::string& key);
    bool IsReady() const;
    // Exactly one of the two continuations runs, once.
    void Show(RewardType rewardType, std::function<void()> onComplete, std::function<void()> onFail);
    void Load();
    void WaitForReward();
    // Each settles the showing under way, if there is one.
    void VideoComplete();
    void VideoFailed();

    std::function<void()> RewardedAdOpening;
    std::function<void()> RewardedAdClosing;
    bool earnedRewarded = false;
    bool adFinished = false;

private:
    void OnFailedToLoad(const AdError& error);
    void OnFailedToShow(const AdError& error);
    void Settle(std::function<void()> continuation);
    Component& RoutineHost() const;
    Routine WatchForFinish();
    Routine AwaitReward();
    Routine LoadWhenOnline();

    MoskelAdManager& manager_;
    std::shared_ptr<FullScreenAd> rewardedAd;
    RoutineHandle m_ILoadRewardedAdvert;
    RoutineHandle m_IWaitForReward;
    RoutineHandle finishWatch_;
    std::function<void()> rewardedAdCompleteCallback;
    std::function<void()> rewardedAdFailedCallback;
    RewardType lastVideoType = RewardType::none;
    bool showing_ = false;
    int failedLoads_ = 0;
};

}  // namespace tandril
