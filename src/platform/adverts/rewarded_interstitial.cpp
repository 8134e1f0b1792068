/*
 * Keeps one rewarded interstitial in hand, shows it and replaces it afterwards. IsReady starts a
 * load when nothing is held, Hold stores what arrives, and Show opens it. The advert's events only
 * set flags; WatchForClose polls IsOpen and then picks the continuation.
 */
#include "platform/adverts/rewarded_interstitial.h"

#include "engine/services/advert_kit.h"
#include "platform/adverts/advert_manager.h"
#include "track/world/game_constants.h"

namespace tandril {

void MKRewardedInterstitial::Create(const std::string& unit) {
    key = unit;
    rewardedInterRequest = MoskelAdManager::BuildRequest("rewarded interstitial");
    IssueLoad();
}

bool MKRewardedInterstitial::IsReady() {
    if (rewardedInterstitial) return true;
    // Being lazy is no licence to ask before the player's age and consent have reached the kit.
    if (!manager_.createAds) return false;
    if (key.empty()) Create(manager_.RewardedInterstitialKey);
    IssueLoad();
    return false;
}

// The callback goes through the manager, so a load that ends after the manager is gone does
// nothing. A failed load leaves nothing held, and the next IsReady asks again.
void MKRewardedInterstitial::IssueLoad() {
    FullScreenAd::Load(AdFormat::RewardedInterstitial, key, rewardedInterRequest,
                       [manager = Ref(manager_)](std::shared_ptr<FullScreenAd> advert, const AdError* error) {
                           if (manager && !error) manager->RewardedInter.Hold(std::move(advert));
                       });
}

void MKRewardedInterstitial::Hold(std::shared_ptr<FullScreenAd> advert) {
    // A spare load must not take the place of the advert that is being shown.
    if (closeWatch_.IsRunning()) return;
    rewardedInterstitial = std::move(advert);
    rewardedInterstitial->earnedReward.Subscribe([this](const AdReward&) {
        rewarded = true;
        IsOpen = false;
    });
    rewardedInterstitial->closed.Subscribe([this] { IsOpen = false; });
    rewardedInterstitial->failedToShow.Subscribe([this](const AdError& error) {
        MoskelAdManager::LogFailure("rewarded interstitial", error);
        IsOpen = false;
    });
}

// While another showing is being watched, or with no advert held, onFail runs at once. The busy
// test comes first, so IsReady starts no load during a showing.
void MKRewardedInterstitial::Show(RewardType, std::function<void()> onComplete, std::function<void()> onFail) {
    if (closeWatch_.IsRunning() || !IsReady()) {
        if (onFail) onFail();
        return;
    }
    OnRewardedInterstitialFinished = std::move(onComplete);
    OnRewardedInterstitialClosed = std::move(onFail);
    rewarded = false;
    // Raised before Show, so that a failure reported during that call is not overwritten, which
    // would leave the watch waiting forever.
    IsOpen = true;
    rewardedInterstitial->Show();
    closeWatch_ = manager_.StartRoutine(WatchForClose());
}

// Every way for the advert to go ends here, so this is the one place that asks for the next.
Routine MKRewardedInterstitial::WatchForClose() {
    while (IsOpen) co_await NextFrame{};
    const auto finished = std::exchange(OnRewardedInterstitialFinished, {});
    const auto closed = std::exchange(OnRewardedInterstitialClosed, {});
    manager_.StartRoutine(Load(true, 1));
    if (const auto& continuation = rewarded ? finished : closed) continuation();
}

// With destroy false, the held advert stays until a new one replaces it. Only that branch reads
// waitTime; the other has its own fixed wait.
Routine MKRewardedInterstitial::Load(bool destroy, float waitTime) {
    co_await MoskelAdManager::WaitForNetwork();
    if (!rewardedInterstitial) co_return;
    if (!destroy) {
        co_await WaitForUnscaledSeconds{waitTime};
        IssueLoad();
        co_return;
    }
    co_await GameConstants::waitForTwoSeconds;
    // Checked again because a new showing may have begun during the wait; dropping the advert then
    // would pull it from under the player.
    if (!rewardedInterstitial || IsOpen) co_return;
    rewardedInterstitial.reset();
    Create(manager_.RewardedInterstitialKey);
}

}  // namespace tandril
