#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/scene/event.h"
#include "engine/services/advert_types.h"

namespace tandril {

class AdvertCard;

// A strip along an edge of the screen, which stays hidden until it is shown. It belongs to whoever made it and leaves
// the screen when they let go of it.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string unit, AdPosition position) : unit_(std::move(unit)), position_(position) {}
    ~BannerView();

    void Load(const AdRequest& request);
    void SetPosition(AdPosition position) { position_ = position; }
    void Show();
    void Hide();
    float WidthInPixels() const;
    float HeightInPixels() const;

    Event<> loaded;
    Event<const AdError&> failedToLoad;
    // The player leaves for the banner's page, and comes back.
    Event<> opening;
    Event<> closed;

private:
    void MakeCard();
    void OpenPage();
    Vec2 SizeInPixels() const;

    std::string unit_;
    AdPosition position_;
    Ref<AdvertCard> card_;
};

// An interstitial or a rewarded advert, good for one showing a load. It belongs to whoever made it. While it shows, the
// game is suspended as if the player had left it.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(AdFormat format, std::string unit) : format_(format), unit_(std::move(unit)) {}

    // The other way to load: `done` is given either a loaded advert or an error.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> advert, const AdError* error)>;
    static void Load(AdFormat format, std::string unit, const AdRequest& request, LoadCallback done);

    void Load(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    // Leads to either `failedToShow`, or `opening` and in the end `closed`.
    void Show();

    Event<> loaded;
    Event<const AdError&> failedToLoad;
    Event<> opening;
    Event<const AdError&> failedToShow;
    Event<const AdReward&> earnedReward;
    Event<> closed;

private:
    void Present(bool wasLoaded);

    AdFormat format_;
    std::string unit_;
    bool loaded_ = false;
};

// The advertising kit, which fills every request with a card of the game's own. Nothing that it reports arrives in the
// frame that asked for it.
namespace AdvertKit {

void SetMediationConsent(MediationConsent consent);
const MediationConsent& CurrentMediationConsent();
void Initialize(std::function<void()> done);
void SetRequestConfiguration(AdRequestConfiguration configuration);

// A request as the kit received it.
struct Received {
    AdFormat format;
    std::string unit;
    AdRequest request;
    AdRequestConfiguration configuration;
};
Event<const Received&>& Requested();

bool IsShowingFullScreen();

// The steps that a test wants to fail. An initialisation that fails never reports.
struct Faults {
    bool initialize = false;
    bool load = false;
    bool show = false;
};
Faults& InjectedFaults();

// For `Services`.
void Poll(float realSeconds);
void Stop();

}  // namespace AdvertKit
}  // namespace tandril
