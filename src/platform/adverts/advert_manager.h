#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/adverts/banner.h"
#include "platform/adverts/interstitial.h"
#include "platform/adverts/rewarded.h"
#include "platform/adverts/rewarded_interstitial.h"

namespace tandril {

enum class CreationStatus { NotCreated, InProgress, Created };

// Starts the advertising kit under the player's age and consent, and holds the four kinds of advert. It outlives scene
// loads and is reached through `PluginInterface::AdsInstance()`.
class MoskelAdManager : public Component {
public:
    // Call it once consent is settled; nothing is requested before. A second call does nothing.
    void Create();
    static MaxAdContentRating SelectedAgeContentRating();

    // For the four adverts. A request carries the consent as it stands now.
    static AdRequest BuildRequest(std::string_view advert);
    static void LogFailure(std::string_view advert, const AdError& error);
    static Routine WaitForNetwork();

    CreationStatus AdsCreated = CreationStatus::NotCreated;
    std::string AppID = "tandril-run";
    std::string BannerKey = "tandril-run/banner";
    std::string StaticInterstitialKey = "tandril-run/interstitial";
    std::string VideoInterstitialKey = "tandril-run/interstitial";
    std::string RewardedKey = "tandril-run/rewarded";
    std::string RewardedInterstitialKey = "tandril-run/rewarded-interstitial";
    std::vector<std::string> deviceIDs;

    MKInterstitial Interstitial{*this};
    MKBanner Banner{*this};
    MKRewarded Rewarded{*this};
    MKRewardedInterstitial RewardedInter{*this};

    // Never sent: requests carry `SelectedAgeContentRating`.
    std::string ageRating = "G";
    // The kit is initialised and configured.
    bool createAds = false;

private:
    void ConfigureKit();
    Routine StaggeredCreation();
};

}  // namespace tandril
