/*
 * Builds three advert cards, a banner, a poster and a poster with a reward countdown, and
 * registers each as a template under its path. Each builder puts an AdvertCard on the root object
 * and fills in its button; the posters also give it a function that draws the card for a given
 * number of seconds. The rewarded card is the plain poster with a status panel, and its function
 * wraps the poster's.
 */
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "content/screens/platform_screens.h"
#include "content/ui/screen_kit.h"
#include "engine/scene/resources.h"
#include "engine/services/advert_card.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// Adverts lie over everything of the game's, and a full-screen one over the banner.
constexpr int kBannerOrder = 100;
constexpr int kFullScreenOrder = 101;

constexpr ArtName kWorlds[] = {Icon::WorldChina, Icon::WorldAztec, Icon::WorldEgypt, Icon::WorldCity,
                               Icon::WorldWildWest};
constexpr ArtName kTreasures[] = {Icon::Coin,   Icon::GemRed,    Icon::Key,  Icon::GemGreen,
                                  Icon::Emblem, Icon::GemPurple, Icon::Star, Icon::GemBlue};

// What a full-screen card advertises: a picture with others circling it, and two lines.
struct Poster {
    Backdrop backdrop;
    const char* headline;
    const char* slogan;
    ArtName centre;
    // Only a view, so the pictures must live as long as the poster; the constant arrays above do.
    std::span<const ArtName> satellites;
    // Has to suit the number of pictures on the ring of radius 225. Five of them stand about 265
    // apart, which leaves room for a side of 140; eight stand about 172 apart, hence 92.
    float satelliteSide;
};

constexpr Poster kWorldsPoster{
    Backdrop::Blue, "FIVE WORLDS TO RUN!", "Level up the gem machine to open them all", Icon::GemMachine, kWorlds, 140};
constexpr Poster kTreasurePoster{Backdrop::Purple, "TREASURE AWAITS!", "Beat ninjas to earn chests full of gems",
                                 Icon::ChestOpen,  kTreasures,         92};

SceneObject& AddCardScreen(SceneObject& root, int order, Backdrop backdrop) {
    MakeCanvas(root).sortingOrder = order;
    const ScreenParts screen = AddScreen(root, "Card", backdrop);
    // Switched on here, so the card shows as soon as its template is instantiated, with no menu to
    // open it.
    screen.panel.SetActive(true);
    return screen.body;
}

void AddAdvertTag(Parent parent, Place place) {
    auto& tag = AddImage(parent, "AdvertTag", Art::Rounded, place, Palette::Gold);
    tag.borderScale = 0.4f;
    AddLabel(tag, "AdvertTagText", "AD", Text::Dark, Fill(3));
}

void BuildBanner(SceneObject& root) {
    SceneObject& body = AddCardScreen(root, kBannerOrder, Backdrop::None);
    auto& card = root.Add<AdvertCard>();
    auto& strip = AddImage(body, "Strip", nullptr, Top(0, 0).Size(kCanvasSize.x, 100), Palette::Ink);
    // Keeps a touch on the banner from reaching the game that lies under it.
    strip.blocksTouches = true;
    card.strip = strip.Rectangle();

    AddImage(strip, "Face", Art::Rounded, Fill(5), Rgb(0x5B3FD1)).borderScale = 0.5f;
    AddIcon(strip, "Wheel", Icon::Wheel, Left(62, 0).Size(80));
    AddLabel(strip, "BannerHeadline", "SPIN THE PRIZE WHEEL", Text::Body, At(-12, 16).Size(380, 38), Palette::Gold);
    AddLabel(strip, "BannerSlogan", "Coins, emblems and a jackpot!", Text::Small, At(-12, -20).Size(380, 30));
    AddIcon(strip, "Coins", Icon::CoinsBig, Right(-100, 0).Size(80));
    AddAdvertTag(strip, TopRight(-33, -24).Size(42, 26));
    card.button = AddTouchArea(strip, "AdvertBanner");
}

// Returns the column, for what a card adds of its own.
SceneObject& BuildPoster(SceneObject& root, const Poster& poster) {
    SceneObject& body = AddCardScreen(root, kFullScreenOrder, poster.backdrop);
    auto& card = root.Add<AdvertCard>();

    SceneObject& stage = AddGroup(body, "Stage", At(0, 30).Size(1));
    // Kept as a Ref, so that the animation can hold it by value after this function has returned.
    const Ref rays = AddImage(stage, "Rays", Art::Rays, At(0, 0).Size(760), Palette::Gold.WithAlpha(0.55f)).Object();
    AddImage(stage, "Glow", Art::Glow, At(0, 0).Size(460), Palette::White.WithAlpha(0.7f));
    const Ref centre = AddIcon(stage, "Centre", poster.centre, At(0, 0).Size(260)).Object();
    std::vector<Ref<ui::RectTransform>> satellites;
    for (const ArtName& picture : poster.satellites) {
        satellites.push_back(AddIcon(stage, "Satellite", picture, At(0, 0).Size(poster.satelliteSide)).Rectangle());
    }
    // Copies its captures, because it is called long after this function ends. Everything follows
    // from the time alone, so no state is carried between frames and a dropped frame does no harm.
    // The rays turn 14 degrees a second, a full turn in about 26 seconds, and the centre swells
    // between 0.95 and 1.05 of its size.
    card.animate = [=](float seconds) {
        rays->SetLocalEulerAngles({0, 0, 14 * seconds});
        centre->SetLocalScale(1 + 0.05f * std::sin(4 * seconds));
        for (std::size_t i = 0; i < satellites.size(); ++i) {
            // Spreads the pictures evenly: five of them stand 72 degrees apart. With the sine for
            // x and the cosine for y, the first starts at the top and the ring turns clockwise, at
            // half a radian a second or one round in about 12.6 seconds.
            const float angle = 0.5f * seconds + 2 * std::numbers::pi_v<float> * i / satellites.size();
            satellites[i]->SetAnchoredPosition(225.0f * Vec2(std::sin(angle), std::cos(angle)));
        }
    };

    AddLabel(body, "AdvertHeadline", poster.headline, Text::Title, At(0, 390).Size(590, 70), Palette::Gold);
    AddLabel(body, "AdvertSlogan", poster.slogan, Text::Body, At(0, -315).Size(590, 44));
    AddAdvertTag(body, TopLeft(60, -62).Size(64, 42));
    card.button = AddCloseButton(body, "AdvertClose", TopRight(-62, -62));
    return body;
}

void BuildInterstitial(SceneObject& root) {
    // The logo takes the place below the slogan where the rewarded card has its countdown.
    AddIcon(BuildPoster(root, kWorldsPoster), "Logo", Art::Logo, At(0, -445).Size(340, 170));
}

void BuildRewarded(SceneObject& root) {
    SceneObject& body = BuildPoster(root, kTreasurePoster);
    auto& status = AddPanel(body, "Status", Surface::Pill, At(0, -445).Size(540, 140));
    const Ref text = AddLabel(status, "AdvertCountdown", "", Text::Body, At(0, 28).Size(480, 44));
    const Ref bar = AddBar(status, "AdvertProgress", Palette::Green, At(0, -28).Size(460, 36)).fill;

    // BuildPoster has put the card on this same root and set its animation and its button, so both
    // can be read here.
    auto& card = *root.Get<AdvertCard>();
    // The poster's animation is copied into the capture before the assignment replaces it. Calling
    // it through the card instead would make the function call itself without end.
    card.animate = [=, animatePoster = card.animate, close = card.button](float seconds) {
        animatePoster(seconds);
        bar->fillAmount = seconds / AdvertCard::kRewardSeconds;
        if (seconds < AdvertCard::kRewardSeconds) {
            // Rounds up, so the countdown does not show 0 while the reward is still to come: with
            // 2.3 seconds left it says 3, with 0.2 it says 1.
            const float left = std::ceil(AdvertCard::kRewardSeconds - seconds);
            return text->SetText(fmt::format("Keep watching! Reward in {}", left));
        }
        // Closing no longer forfeits anything, so the cross turns into a tick.
        text->SetText("Reward earned! Close to collect");
        // Set again in each frame after the reward is earned, which changes nothing after the
        // first time.
        FaceOf(*close).sprite = Art::RoundGreen;
        IconOf(*close).sprite = Icon::Tick;
        // Pulses between 1 and 1.16, so the button draws the eye but does not get smaller than its
        // normal size.
        close->Object().SetLocalScale(1.08f + 0.08f * std::sin(7 * seconds));
    };
}

}  // namespace

void RegisterAdvertCards() {
    Resources::RegisterTemplate(std::string(AdvertCard::kBannerPath), MakeTemplate("AdvertBannerCard", BuildBanner));
    Resources::RegisterTemplate(std::string(AdvertCard::kInterstitialPath),
                                MakeTemplate("AdvertInterstitialCard", BuildInterstitial));
    Resources::RegisterTemplate(std::string(AdvertCard::kRewardedPath),
                                MakeTemplate("AdvertRewardedCard", BuildRewarded));
}

}  // namespace tandril::content
