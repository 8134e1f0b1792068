#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "engine/services/advert_types.h"

namespace tandril {

class FullScreenAd;
class MoskelAdManager;

// The full-screen advert between screens, which loads its successor when it closes. The advert manager owns it.
class MKInterstitial {
public:
    explicit MKInterstitial(MoskelAdManager& manager) : manager_(manager) {}

    void Create(const std::string& key);
    bool IsReady() const;
    // Does nothing unless it is ready.
    void Show();
    Routine Load(bool destroy, float waitTime);

    // Subscribe right after a Show that found it ready; each continuation runs once, when that advert has closed.
    Event<> OnInterstitialClosed;
    bool IsOpen = false;
    bool failed = false;

private:
    Routine WatchForClose();
    void StartReload(bool destroy, float waitTime);

    MoskelAdManager& manager_;
    std::shared_ptr<FullScreenAd> interstitial;
    AdRequest interRequest;
    RoutineHandle reload_;
};

}  // namespace tandril
