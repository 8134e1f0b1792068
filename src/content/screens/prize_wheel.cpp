/*
 * Lays out the prize wheel screen and hands its pieces to a TandrilHeroWheel component, which sits
 * on the screen's root. The builder fills the menu's fields in one pass and lends the menu to
 * AddWheel and AddHero, which store their own pieces in it. No spinning happens here: the menu
 * gets the spinner and the list of segments, and its onStopped event sets off the burst and the
 * sound. Header and top bar come first, then wheel, hero and buttons.
 */
#include "progression/rewards/prize_wheel.h"

#include <fmt/format.h>

#include "content/characters/characters.h"
#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "progression/characters/character_data.h"
#include "track/audio/game_audio.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

constexpr float kWheelY = 32;
constexpr float kWheelSize = 590;
// For the segments to spread evenly over the disc, kSegments times TandrilHeroWheel::kSegmentAngle
// has to make a full turn, so 8 segments need 45 degrees each.
constexpr int kSegments = 8;

// The segments follow the disc's colours clockwise from yellow, which is also the order of the default prizes.
void AddWheel(TandrilHeroWheel& menu, Parent wheel) {
    SceneObject& spinner = AddGroup(wheel, "spinner", At(0, 0).Size(kWheelSize * 0.92f));
    spinner.SetLocalEulerAngles({0, 0, TandrilHeroWheel::kStartAngle});
    menu.spinner = spinner;
    ui::Image& disc = AddImage(spinner, "Disc", Art::WheelDisc, Fill());
    // This turn undoes the spinner's own, so while the spinner rests at kStartAngle the two cancel
    // out and the disc stands upright, with segment 0 straight up towards the pointer.
    disc.Object().SetLocalEulerAngles({0, 0, -TandrilHeroWheel::kStartAngle});

    for (int i = 0; i < kSegments; ++i) {
        SceneObject& segment = AddGroup(disc, "Segment", At(0, 0).Size(1));
        // Each segment is a point at the disc's centre that carries its picture and label out
        // along its own upward axis, so this one angle places both. Segment 2, for example, is
        // turned by twice kSegmentAngle.
        segment.SetLocalEulerAngles({0, 0, -TandrilHeroWheel::kSegmentAngle * static_cast<float>(i)});
        AddIcon(segment, "Picture", Icon::Coin, At(0, 148).Size(86));
        AddLabel(segment, fmt::format("Prize{}", i), "", Text::Heading, At(0, 214).Size(150, 44)).wrap = false;
        // The position in this list is the segment's number, so the order of the pushes must stay
        // that of the colours.
        menu.wheelSegments.push_back(segment);
    }
    // Rim and pointer hang under the wheel and not under the spinner, so they stay still while the
    // disc turns.
    AddImage(wheel, "Rim", Art::WheelRim, Fill());
    AddIcon(wheel, "Pointer", Art::WheelPointer, Top(0, -8).Size(92));

    ui::ParticleEffect& burst = AddBurst(wheel, "Celebration", Top(0, -130).Size(620));
    // The handler holds the burst by reference, so the burst has to exist whenever onStopped
    // fires.
    menu.onStopped.Subscribe(&burst, [&burst] {
        burst.Play(2);
        GameAudioController::PlayGemReward2();
    });
}

void AddHero(TandrilHeroWheel& menu, Parent body) {
    SceneObject& stand = AddGroup(body, "Hero", At(226, -520).Size(1));
    AddIcon(stand, "Podium", ArtName{"rewards/podium"}, At(0, -9).Size(140, 46));
    SceneObject& hero = Instantiate(CharacterModel(CharacterIds::kStarter), &stand);
    // The model is scaled up because one of its units would otherwise be a single unit of the
    // layout.
    hero.SetLocalScale(128);
    hero.SetLocalEulerAngles({0, 200, 0});
    // The whole tree is moved to the interface layer, since the model is made of more than its top
    // object.
    hero.SetLayerOfTree(kInterfaceLayer);
    menu.tandrilAnim = hero.Get<ClipPlayer>();
}

}  // namespace

TandrilHeroWheel& BuildPrizeWheelScreen(SceneObject& parent, TopBarManager& topBar) {
    auto [root, panel, body] = AddScreen(parent, "TandrilHeroWheel", Backdrop::Purple);
    auto& menu = root.Add<TandrilHeroWheel>();
    menu.Panel = panel;
    ShowTopBarOver(menu, body, topBar);
    menu.disableMainCamera = true;
    menu.chestSprite = Icon::ChestClosed;
    menu.jackpotSprite = Icon::Jackpot;
    menu.emblemSprite = Icon::Emblem;
    menu.smallCoinsSprite = Icon::CoinsSmall;
    menu.medCoinsSprite = Icon::CoinsMedium;
    menu.bigCoinsSprite = Icon::CoinsBig;

    AddRays(body, "Rays", At(0, kWheelY).Size(980), Palette::White.WithAlpha(0.5f));
    AddRibbon(body, "Title", "PRIZE WHEEL", Top(0, -kTopBarHeight - 54));
    AddWheel(menu, AddGroup(body, "Wheel", At(0, kWheelY).Size(kWheelSize)));
    // The wheel reaches down to 32 - 295 = -263 and this text begins at -302 + 34 = -268, so a
    // larger wheel would run into it.
    menu.bottomText = AddLabel(body, "bottomText", "GOOD LUCK", Text::Title, At(0, -302).Size(600, 68), Palette::Gold);
    menu.bottomText->wrap = false;
    AddHero(menu, body);

    // Both spin buttons take this same place and would cover each other if they showed together.
    const Place spin = At(-10, -412).Size(310, 108);
    menu.freeSpinBtn = AddButton(body, "freeSpinBtn", Role::Main, "FREE SPIN", spin);
    Animate(*menu.freeSpinBtn, Motion::Pulse);
    menu.adSpinBtn = AddVideoButton(body, "adSpinBtn", "SPIN", spin);
    menu.returnBtn = AddBackButton(body, "returnBtn");
    return menu;
}

}  // namespace tandril::content
