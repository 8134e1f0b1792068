/*
 * Loads a banner out of sight and shows it on request. The view's events keep bannerLoaded up to
 * date, which Show consults, and a failed load schedules another try once the device is online.
 */
#include "platform/adverts/banner.h"

#include "engine/services/advert_kit.h"
#include "platform/adverts/advert_manager.h"
#include "track/world/game_constants.h"

namespace tandril {

void MKBanner::Create(const std::string& key) {
    bannerView = std::make_shared<BannerView>(key, AdPosition::Top);
    bannerView->loaded.Subscribe([this] {
        Log::Info("Adverts: the banner has loaded");
        bannerLoaded = true;
    });
    bannerView->failedToLoad.Subscribe([this](const AdError& error) {
        MoskelAdManager::LogFailure("banner", error);
        bannerLoaded = false;
        // Passing false keeps this view and its handlers, and only loads again.
        manager_.StartRoutine(Reload(false));
    });
    bannerView->opening.Subscribe([] { Log::Info("Adverts: the banner's page is opening"); });
    bannerView->closed.Subscribe([this] {
        Log::Info("Adverts: the banner's page has closed");
        bannerLoaded = false;
    });

    bannerRequest = MoskelAdManager::BuildRequest("banner");
    bannerView->Load(bannerRequest);
    // Keeps the banner off the screen when its load completes, until Show is called.
    bannerView->Hide();
}

void MKBanner::Show(AdPosition position) {
    // A call before the load is dropped, not remembered, and one made while showing does not move
    // the banner.
    if (isShowing || !bannerLoaded) return;
    bannerView->SetPosition(position);
    bannerView->Show();
    isShowing = true;
}

void MKBanner::Hide() {
    if (!isShowing || manager_.AdsCreated != CreationStatus::Created) return;
    bannerView->Hide();
    isShowing = false;
}

float MKBanner::GetBannerHeight() const {
    return bannerView ? bannerView->HeightInPixels() : 0;
}
float MKBanner::GetBannerWidth() const {
    return bannerView ? bannerView->WidthInPixels() : 0;
}

Routine MKBanner::Reload(bool destroy) {
    co_await MoskelAdManager::WaitForNetwork();
    if (!bannerView) co_return;
    if (destroy) {
        co_await GameConstants::waitForTwoSeconds;
        // Reset first because Create puts a new view in place, hidden and not yet loaded.
        isShowing = bannerLoaded = false;
        Create(manager_.BannerKey);
    } else {
        co_await GameConstants::waitForFiveSeconds;
        // Sends the stored request again, so it carries the consent as it stood at Create.
        bannerView->Load(bannerRequest);
    }
}

}  // namespace tandril
