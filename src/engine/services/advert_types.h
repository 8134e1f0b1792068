#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tandril {

enum class AdPosition { Top, Bottom };
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
enum class MaxAdContentRating { G, PG, T, MA };

struct AdRequest {
    std::map<std::string, std::string> extras;
};

// Applies to every request made after it is set.
struct AdRequestConfiguration {
    std::optional<MaxAdContentRating> maxContentRating;
    std::optional<bool> childDirected;
    std::vector<std::string> testDeviceIds;
};

// Each of the three mediated networks takes the player's consent in a form of its own.
struct MediationConsent {
    bool metaDataConsent = false;
    bool hasUserConsent = false;
    bool consentRequired = false;
    std::string consentString;
};

struct AdError {
    std::string domain;
    int code = 0;
    std::string message;
    std::string cause;
};

struct AdReward {
    std::string type;
    int amount = 0;
};

}  // namespace tandril
