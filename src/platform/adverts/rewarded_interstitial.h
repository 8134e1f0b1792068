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

// The rewarded advert that the pre-interstitial screen offers, loaded only once someone asks whether it is ready. The
// advert manager owns it.
class MKRewardedInterstitial {
public:
    explicit MKRewardedInterstitial(MoskelAdManager& manager) : manager_(manager) {}

    void Create(const std::string& unit);
    // Asks for a load whenever the answer is no.
    bool IsReady();
    // Exactly one of the two continuations runs, once.
    void Show(RewardType rewardType, std::function<void()> onComplete, std::function<void()> onFail);
    Routine Load(bool destroy, float waitTime);

    bool IsOpen = false;
    bool failed = false;
    bool rewarded = false;

private:
    void IssueLoad();
    void Hold(std::shared_ptr<FullScreenAd> advert);
    Routine WatchForClose();

    MoskelAdManager& manager_;
    std::shared_ptr<FullScreenAd> rewardedInterstitial;
    AdRequest rewardedInterRequest;
    std::function<void()> OnRewardedInterstitialClosed;
    std::function<void()> OnRewardedInterstitialFinished;
    std::string key;
    RoutineHandle closeWatch_;
};

}  // namespace tandril
