#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "engine/services/advert_types.h"

namespace tandril {

class BannerView;
class MoskelAdManager;

// The advert strip that menus make room for: loaded hidden, then shown and hidden as screens come and go. The advert
// manager owns it.
class MKBanner {
public:
    explicit MKBanner(MoskelAdManager& manager) : manager_(manager) {}

    void Create(const std::string& key);
    // Does nothing until a banner has loaded.
    void Show(AdPosition position = AdPosition::Top);
    // Does nothing until the manager has finished creating its adverts.
    void Hide();
    // In device pixels; 0 without a banner.
    float GetBannerHeight() const;
    float GetBannerWidth() const;
    Routine Reload(bool destroy);

    bool isShowing = false;
    bool bannerLoaded = false;

private:
    MoskelAdManager& manager_;
    std::shared_ptr<BannerView> bannerView;
    AdRequest bannerRequest;
};

}  // namespace tandril
