/*
 * Starts the advertising kit once and requests the first adverts in turn. Consent is passed on
 * before initialisation; the kit's callback then sets the age rules and raises createAds, the flag
 * that the creation routine waits for. The adverts share the helpers here for building requests,
 * logging failures and waiting for a connection.
 */
#include "platform/adverts/advert_manager.h"

#include "engine/services/advert_kit.h"
#include "engine/services/device.h"
#include "platform/consent/consent_form.h"
#include "track/world/game_constants.h"
#include "track/world/run_controller.h"

namespace tandril {
namespace {

constexpr int kTestDevices = 7;
// Younger players count as children, whose adverts must be marked so.
constexpr int kYoungestTeenager = 13;

// Without a run controller to ask, the strictest rules apply.
int PlayersAge() {
    // Age 0 leads to the G rating and to the marking for children.
    return csDrossel::Instance ? csDrossel::Instance->PlayersAge : 0;
}

}  // namespace

void MoskelAdManager::Create() {
    if (AdsCreated != CreationStatus::NotCreated) return;
    AdsCreated = CreationStatus::InProgress;

    const bool allowed = BVConsentForm::personalisedAdsAllowed();
    AdvertKit::SetMediationConsent({allowed, allowed, allowed, allowed ? "1" : "0"});
    for (int device = 1; device <= kTestDevices; ++device) deviceIDs.push_back(fmt::format("test-device-{}", device));

    StartRoutine(StaggeredCreation());
    // The kit may answer after this component is gone, so the callback holds a Ref and checks it.
    AdvertKit::Initialize([self = Ref(this)] {
        if (self) self->ConfigureKit();
    });
}

void MoskelAdManager::ConfigureKit() {
    AdvertKit::SetRequestConfiguration({SelectedAgeContentRating(), PlayersAge() < kYoungestTeenager, deviceIDs});
    // Raised only after the configuration is set, so the first requests already fall under the age
    // rules.
    createAds = true;
}

MaxAdContentRating MoskelAdManager::SelectedAgeContentRating() {
    const int age = PlayersAge();
    if (age >= 18) return MaxAdContentRating::MA;
    if (age >= 12) return MaxAdContentRating::T;
    if (age >= 7) return MaxAdContentRating::PG;
    return MaxAdContentRating::G;
}

// A second apart, so that no one frame bears all the loading.
Routine MoskelAdManager::StaggeredCreation() {
    while (!createAds) co_await EndOfFrame{};
    Banner.Create(BannerKey);
    co_await GameConstants::waitForOneSecond;
    Interstitial.Create(VideoInterstitialKey);
    co_await GameConstants::waitForOneSecond;
    Rewarded.Create(RewardedKey);
    co_await GameConstants::waitForOneSecond;
    // Means that the adverts have been requested, not that they have loaded. Until then,
    // MKBanner::Hide does nothing.
    AdsCreated = CreationStatus::Created;
}

AdRequest MoskelAdManager::BuildRequest(std::string_view advert) {
    const bool allowed = BVConsentForm::personalisedAdsAllowed();
    // The flag is the reverse of the consent: "1" asks for adverts that are not personalised.
    const char* nonPersonalised = allowed ? "0" : "1";
    Log::Info("Adverts: requesting the {}; consent {}, npa {}", advert, allowed, nonPersonalised);
    return {{{"npa", nonPersonalised}}};
}

void MoskelAdManager::LogFailure(std::string_view advert, const AdError& error) {
    Log::Warning("Adverts: {}: {}, because {} ({} {})", advert, error.message, error.cause, error.domain, error.code);
}

// Returns at once when online. Otherwise it looks again only after both waits, so the caller may
// resume some seconds after the connection returns.
Routine MoskelAdManager::WaitForNetwork() {
    while (!Device::IsOnline()) {
        co_await GameConstants::waitForFiveSeconds;
        co_await GameConstants::waitForFiveSeconds;
    }
}

}  // namespace tandril
