/*
 * Plays the part of an advertising network with cards built from the game's own templates.
 * Requests go through Receive, which reports them and decides at once whether they fail; the
 * outcome is raised from a posted step. A full-screen advert goes from Load to Show to Present,
 * which fills the single showing slot and suspends the game. Poll then animates the card and
 * grants the reward, and CloseCard and TakeDownCard empty the slot and resume the game.
 */
#include "engine/services/advert_kit.h"

#include <optional>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/services/addresses.h"
#include "engine/services/advert_card.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tandril {
namespace {

enum ErrorCode { kNotInitialised, kNoNetwork, kNoFill, kNotReady, kCannotPresent };

// The one full-screen advert on screen. It shares ownership of the advert, so the caller may let
// go of it while the card is up.
struct Showing {
    std::shared_ptr<FullScreenAd> advert;
    Ref<AdvertCard> card;
    bool rewardDue = false;
    float seconds = 0;
    bool closing = false;
};

struct Kit {
    bool initialised = false;
    MediationConsent consent;
    AdRequestConfiguration configuration;
    AdvertKit::Faults faults;
    std::optional<Showing> showing;
};

Kit kit;

AdError Error(ErrorCode code, std::string message, std::string cause) {
    return {"tandril.adverts", code, std::move(message), std::move(cause)};
}

TemplatePtr CardFor(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return Resources::LoadTemplate(AdvertCard::kBannerPath);
        case AdFormat::Interstitial: return Resources::LoadTemplate(AdvertCard::kInterstitialPath);
        // Rewarded and RewardedInterstitial share one template.
        default: return Resources::LoadTemplate(AdvertCard::kRewardedPath);
    }
}

Ref<AdvertCard> PlaceCard(AdFormat format) {
    SceneObject& root = Instantiate(CardFor(format));
    // The card has to outlive a scene change, since its view or the kit decides when it goes.
    root.KeepAcrossLoads();
    return root.Get<AdvertCard>();
}

std::optional<AdError> Receive(AdFormat format, const std::string& unit, const AdRequest& request) {
    // Raised before the checks, so listeners also hear of requests that are about to fail.
    AdvertKit::Requested().Raise({format, unit, request, kit.configuration});
    constexpr const char* kMessage = "The advert did not load";
    if (!kit.initialised) return Error(kNotInitialised, kMessage, "the kit is not initialised");
    if (!Device::IsOnline()) return Error(kNoNetwork, kMessage, "there is no network");
    if (kit.faults.load || !CardFor(format)) return Error(kNoFill, kMessage, "there is none to give");
    return std::nullopt;
}

// Runs the step in a later frame, unless the advert's owner has let go of it by then.
template <typename Advert, typename Step>
void Later(Advert& advert, Step step) {
    // The weak pointer needs an advert that a shared_ptr already owns. One made on the stack would
    // have nothing to lock, and its step would silently never run.
    Services::Post([weak = advert.weak_from_this(), step] {
        if (const auto alive = weak.lock()) step(*alive);
    });
}

// A close that was posted may arrive after the card has gone with the kit.
void TakeDownCard() {
    if (!kit.showing) return;
    if (kit.showing->card) DestroyNow(&kit.showing->card->Object());
    // The slot is emptied before the game resumes, so IsShowingFullScreen is already false by
    // then.
    kit.showing.reset();
    Application::Resume();
}

// The game wakes a frame later, so that it never sees the touch or key that closed the card.
void CloseCard() {
    // The exchange marks the card as closing on the first call, so a button press and Escape
    // together post one close and raise `closed` once.
    if (!kit.showing || std::exchange(kit.showing->closing, true)) return;
    // The step holds the advert itself, because TakeDownCard drops the kit's share before `closed`
    // is raised.
    Services::Post([advert = kit.showing->advert] {
        TakeDownCard();
        advert->closed.Raise();
    });
}

}  // namespace

BannerView::~BannerView() {
    if (card_) Destroy(&card_->Object());
}

void BannerView::Load(const AdRequest& request) {
    // Receive runs now, in the initialiser of the capture, so the answer reflects the network and
    // faults at the time of the request and not at delivery.
    Later(*this, [error = Receive(AdFormat::Banner, unit_, request)](BannerView& view) {
        if (error) return view.failedToLoad.Raise(*error);
        // A later load keeps the existing card, so a banner that is showing stays visible.
        if (!view.card_) view.MakeCard();
        view.loaded.Raise();
    });
}

void BannerView::MakeCard() {
    card_ = PlaceCard(AdFormat::Banner);
    // Without a site there is no page to leave for.
    card_->button->SetEnabled(!Settings::Current().publisherSite.empty());
    // Holds the view weakly, so the button's handler does not keep alive the view whose destructor
    // removes the card.
    card_->button->onClick.Subscribe([weak = weak_from_this()] {
        if (const auto view = weak.lock()) view->OpenPage();
    });
    Hide();
}

void BannerView::OpenPage() {
    Later(*this, [](BannerView& view) {
        view.opening.Raise();
        Addresses::Open(Addresses::PublisherPage("/"));
        view.closed.Raise();
    });
}

void BannerView::Show() {
    if (!card_) return;
    // For Top the anchors and the pivot are all (0.5, 1), which puts the strip's top centre on its
    // parent's top centre; for Bottom they are (0.5, 0). SetPosition alone moves nothing until the
    // next Show.
    const Vec2 edge{0.5f, position_ == AdPosition::Top ? 1 : 0};
    card_->strip->SetAnchors(edge, edge);
    card_->strip->SetPivot(edge);
    card_->strip->SetAnchoredPosition({0, 0});
    card_->Object().SetActive(true);
}

void BannerView::Hide() {
    if (card_) card_->Object().SetActive(false);
}

float BannerView::WidthInPixels() const {
    return SizeInPixels().x;
}
float BannerView::HeightInPixels() const {
    return SizeInPixels().y;
}

Vec2 BannerView::SizeInPixels() const {
    // The strip's size is in canvas units, and the scale factor turns it into pixels. Before the
    // first successful load both sides are 0.
    return card_ ? card_->strip->Size() * card_->Object().Get<ui::Canvas>()->ScaleFactor() : Vec2(0);
}

void FullScreenAd::Load(AdFormat format, std::string unit, const AdRequest& request, LoadCallback done) {
    Services::Post([=, error = Receive(format, unit, request)] {
        // The error lives in the posted step, so `done` must copy whatever it wants to keep after
        // it returns.
        if (error) return done(nullptr, &*error);
        auto advert = std::make_shared<FullScreenAd>(format, unit);
        advert->loaded_ = true;
        done(std::move(advert), nullptr);
    });
}

void FullScreenAd::Load(const AdRequest& request) {
    Later(*this, [error = Receive(format_, unit_, request)](FullScreenAd& advert) {
        if (error) return advert.failedToLoad.Raise(*error);
        advert.loaded_ = true;
        advert.loaded.Raise();
    });
}

void FullScreenAd::Show() {
    // The load is spent at the call and not at the presentation. Two calls in a row post true and
    // then false, so the second ends in `failedToShow`, and a refusal for a taken screen also uses
    // the load up.
    Later(*this, [wasLoaded = std::exchange(loaded_, false)](FullScreenAd& advert) { advert.Present(wasLoaded); });
}

void FullScreenAd::Present(bool wasLoaded) {
    constexpr const char* kMessage = "The advert did not show";
    if (!wasLoaded) return failedToShow.Raise(Error(kNotReady, kMessage, "it is not loaded"));
    if (kit.faults.show || kit.showing)
        return failedToShow.Raise(Error(kCannotPresent, kMessage, "the screen is taken"));

    // A reward is due for every format but Interstitial.
    kit.showing = Showing{shared_from_this(), PlaceCard(format_), format_ != AdFormat::Interstitial};
    kit.showing->card->button->onClick.Subscribe(CloseCard);
    Application::Suspend();
    opening.Raise();
}

namespace AdvertKit {

void SetMediationConsent(MediationConsent consent) {
    kit.consent = std::move(consent);
}
const MediationConsent& CurrentMediationConsent() {
    return kit.consent;
}
void SetRequestConfiguration(AdRequestConfiguration configuration) {
    kit.configuration = std::move(configuration);
}
bool IsShowingFullScreen() {
    return kit.showing.has_value();
}
Faults& InjectedFaults() {
    return kit.faults;
}

void Initialize(std::function<void()> done) {
    if (kit.faults.initialize) return;
    Services::Post([done = std::move(done)] {
        kit.initialised = true;
        done();
    });
}

Event<const Received&>& Requested() {
    static Event<const Received&> event;
    return event;
}

void Poll(float realSeconds) {
    if (!kit.showing || kit.showing->closing) return;
    Showing& showing = *kit.showing;
    showing.seconds += realSeconds;
    showing.card->animate(showing.seconds);
    // The order of the two conditions matters: the exchange clears the flag only once the time is
    // up. At 4.9 seconds nothing happens; a step of 0.2 brings 5.1 and the reward, and later
    // frames find the flag cleared.
    if (showing.seconds >= AdvertCard::kRewardSeconds && std::exchange(showing.rewardDue, false)) {
        showing.advert->earnedReward.Raise({"Reward", 1});
    }
    // Comes after the reward, so Escape in the very frame that reaches the time does not cost the
    // player the reward.
    if (Input::KeyDown(Key::Escape)) CloseCard();
}

void Stop() {
    // Must come before the reset, which would empty the slot without destroying the card or
    // resuming the game. The reset also forgets the consent, configuration, faults and
    // initialisation. `closed` is not raised here.
    TakeDownCard();
    kit = {};
}

}  // namespace AdvertKit
}  // namespace tandril
