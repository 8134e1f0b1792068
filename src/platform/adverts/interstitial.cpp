/*
 * Shows a full-screen advert, tells the waiting code when it has closed, and prepares the next.
 * The kit's events only change IsOpen and failed or schedule a retry; a routine started by Show
 * watches those flags and does the follow-up. After a normal close a new advert is built, while
 * after a failure the same one is loaded again.
 */
#include "platform/adverts/interstitial.h"

#include "engine/scene/scene_object.h"
#include "engine/services/advert_kit.h"
#include "menus/menu_manager.h"
#include "menus/run/revive_menu.h"
#include "platform/adverts/advert_manager.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

constexpr float kRetrySeconds = 7;

}  // namespace

void MKInterstitial::Create(const std::string& key) {
    interstitial = std::make_shared<FullScreenAd>(AdFormat::Interstitial, key);
    interstitial->loaded.Subscribe([] { Log::Info("Adverts: the interstitial has loaded"); });
    interstitial->failedToLoad.Subscribe([this](const AdError& error) {
        MoskelAdManager::LogFailure("interstitial", error);
        IsOpen = false;
        failed = true;
        StartReload(false, kRetrySeconds);
    });
    interstitial->opening.Subscribe([] { Log::Info("Adverts: the interstitial is opening"); });
    interstitial->closed.Subscribe([this] {
        Log::Info("Adverts: the interstitial has closed");
        IsOpen = failed = false;
    });
    // One that cannot show counts as closed, or whoever waits for it would wait for ever.
    interstitial->failedToShow.Subscribe([this](const AdError& error) {
        MoskelAdManager::LogFailure("interstitial", error);
        IsOpen = failed = false;
    });

    interRequest = MoskelAdManager::BuildRequest("interstitial");
    interstitial->Load(interRequest);
}

bool MKInterstitial::IsReady() const {
    return interstitial && interstitial->IsLoaded();
}

void MKInterstitial::Show() {
    if (!IsReady()) return;
    interstitial->Show();
    IsOpen = true;
    manager_.StartRoutine(WatchForClose());
}

Routine MKInterstitial::WatchForClose() {
    while (IsOpen) co_await NextFrame{};
    // Closing and failing to show both clear this flag, so only a failed load takes this branch.
    if (failed) {
        if (NMenuManager::Manager) NMenuManager::Manager->m_MenuResurrection->LoadingAd->SetActive(false);
        StartReload(false, kRetrySeconds);
        co_return;
    }
    OnInterstitialClosed.Raise();
    StartReload(true, 1);
    // Each subscription serves one advert; without this, old continuations would run again at the
    // next close.
    OnInterstitialClosed.Clear();
}

void MKInterstitial::StartReload(bool destroy, float waitTime) {
    // One failure can ask for a reload both from its event and from WatchForClose; stopping the
    // pending one leaves a single load waiting.
    reload_.Stop();
    reload_ = manager_.StartRoutine(Load(destroy, waitTime));
}

// With destroy set, waitTime is not read and the pause is fixed. Without it, the stored request is
// sent again after waitTime, counted in unscaled time.
Routine MKInterstitial::Load(bool destroy, float waitTime) {
    co_await MoskelAdManager::WaitForNetwork();
    if (!interstitial) co_return;
    if (destroy) {
        co_await GameConstants::waitForTwoSeconds;
        Create(manager_.VideoInterstitialKey);
    } else {
        co_await WaitForUnscaledSeconds{waitTime};
        interstitial->Load(interRequest);
    }
}

}  // namespace tandril
