/*
 * Builds the overlay shown during a run and wires it to one MenuPlay component. BuildHud creates
 * the screen, then passes the same hud and body to one helper after another; each helper adds a
 * group of widgets and stores references to them in the hud's fields. Pieces that wait for an
 * event are built in full, switched off and kept, so that showing them later is a matter of
 * activating an object. Siblings draw in the order they are added, which is why a few backdrops
 * are moved to index 0.
 */
#include "menus/run/hud.h"

#include "content/screens/run_screens.h"
#include "content/screens/screen_clip.h"
#include "content/ui/screen_kit.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// One for each kind of power-up, so that every one has its bar.
constexpr int kPowerupSlots = 3;

// Switches the piece off and hands back its object, so a piece can be built, hidden and stored in
// a field within one expression.
SceneObject& Hidden(Parent piece) {
    piece->SetActive(false);
    return *piece;
}

void AddScore(MenuPlay& hud, SceneObject& body) {
    ui::Image& score = AddPanel(body, "Score", Surface::Pill, TopRight(-150, -52).Size(268, 66));
    hud.ScoreText =
        AddLabel(score, "ScoreText", "0", Text::Heading, Fill(56, 4, 22, 4), Palette::White, ui::Align::Right);
    ui::Image& multiplier = AddImage(score, "Multiplier", Art::RoundPurple, Left(10, 0).Size(76));
    hud.ScoreMultiplierText =
        AddLabel(multiplier, "ScoreMultiplierText", "x1", Text::Body, At(0, 4).Size(58, 40), Palette::Gold);
    hud.CoinText = AddCounter(body, "CoinText", Icon::Coin, TopRight(-101, -120).Size(170, 50)).label;

    // Both labels are children of this panel, so switching ScoreChaseParent on or off takes the
    // name and the score with it.
    ui::Image& rival = AddPanel(body, "ScoreChaseParent", Surface::Pill, TopRight(-116, -192).Size(200, 72));
    rival.borderScale = 0.7f;
    hud.ScoreChaseParent = rival.Object();
    hud.ScoreName = AddLabel(rival, "ScoreName", "", Text::Small, Top(0, -21).Size(176, 24), Palette::Pale);
    hud.ScoreName->fontSize = 19;
    hud.ScoreToChase = AddLabel(rival, "ScoreToChase", "", Text::Body, Bottom(0, 24).Size(176, 36), Palette::Gold);
}

void AddKillsAndTimer(MenuPlay& hud, SceneObject& body) {
    const CounterParts kills = AddCounter(body, "enemyKillsText", Icon::Ninja, TopLeft(106, -140).Size(168, 50));
    hud.enemyKillsText = kills.label;
    // The head's pulse starts and ends at this scale.
    PlaceAt(kills.icon, Left(18, 0).Size(48));
    kills.icon.Object().SetLocalScale(1.3f);
    hud.enemyKillsImage = kills.icon.Object();

    ui::Image& shimmer = AddImage(kills.root, "enemyKillShimmer", Art::Rays, Left(18, 0).Size(240), Palette::Gold);
    // The rays are created after the counter's icon and label, so without this move they would
    // draw over both.
    shimmer.Object().SetSiblingIndex(0);
    hud.enemyKillShimmer = Hidden(shimmer);
    // The sine makes the rays grow from nothing and vanish again: scale 0 at t = 0, 1 at t = 0.5
    // with a turn of -75 degrees, and 0 at t = 1. As the clip ends at zero scale, nothing is left
    // on screen when it stops.
    hud.enemyKillShimmerAnim = AddPieceClip(shimmer, "Shimmer", 1, WrapMode::Once, [](float t) {
        return JointPose{.rotation = Euler(0, 0, -150 * t), .scale = Vec3(std::sin(kPi * t))};
    });

    auto [track, fill] = AddBar(body, "timerBar", Palette::Blue, TopLeft(112, -202).Size(156, 38));
    hud.timerBar = fill;
    // The text and the gift hang on the track and not on the fill, so they stay put however full
    // the bar is.
    hud.timerText = AddLabel(track, "timerText", "", Text::Small, Fill(38, 4, 8, 4));
    AddIcon(track, "Gift", Icon::Gift, Left(6, 3).Size(54));
}

void AddPowerupBars(MenuPlay& hud, SceneObject& body) {
    for (int row = 0; row < kPowerupSlots; ++row) {
        // Bars stack upwards from the bottom edge, 64 apart: rows 0, 1 and 2 sit at 52, 116 and
        // 180. At 36 high, that leaves 28 between them for the taller icons.
        auto [track, fill] =
            AddBar(body, "PowerupFillImage", Palette::Gold, Bottom(14, 52 + 64.0f * row).Size(250, 36));
        Animate(track, Motion::PopIn);
        // The slot refers to an element inside the list, so it is used only within this pass,
        // before the next emplace_back could move the elements.
        PowerupFill& slot = hud.PowerupFills.emplace_back();
        slot.PowerupFillImage = fill;
        slot.Holder = Hidden(track);
        // The three icons share one place, so a bar reads properly only while a single one of them
        // is active.
        const Place icon = Left(-4, 0).Size(62);
        slot.Magnet = AddIcon(track, "Magnet", Icon::Magnet, icon).Object();
        slot.CoinMultiplier = AddIcon(track, "CoinMultiplier", Icon::CoinMultiplier, icon).Object();
        slot.Shield = AddIcon(track, "Shield", Icon::Shield, icon).Object();
    }
}

void AddAbilities(MenuPlay& hud, SceneObject& body) {
    hud.lazers = AddRoundButton(body, "lazers", Role::Accent, Icon::Laser, BottomLeft(84, 150).Size(128));
    hud.lasersQty = AddBadge(*hud.lazers, "lasersQty", "0", TopRight(-18, -18)).label;
    hud.invisibility =
        AddRoundButton(body, "invisibility", Role::Video, Icon::Invisibility, BottomRight(-84, 150).Size(128));
    hud.invisQty = AddBadge(*hud.invisibility, "invisQty", "0", TopRight(-18, -18)).label;
    // As a child of the laser button, the hint moves and disappears with it.
    hud.taptip = Hidden(AddTapHint(*hud.lazers, "taptip", At(16, -12).Size(120)));

    ui::Image& tip = AddPanel(body, "bigTipTap", Surface::Speech, Top(0, -306).Size(470, 108));
    AddLabel(tip, "LaserTip", "Switch on your lasers, then tap the screen to fire!", Text::Dark, Fill(24, 12, 24, 20));
    Animate(tip, Motion::Pulse);
    hud.bigTipTap = Hidden(tip);
}

// Returns the group around the arrow, not the arrow. The clip drives the arrow's own offset and
// scale, so the group can be switched on and off without touching the animation.
SceneObject& AddSwipeArrow(SceneObject& prompt, std::string name, SpritePtr icon, Vec3 direction) {
    ui::Image& arrow =
        AddIcon(AddGroup(prompt, std::move(name), At(0, -10).Size(190)), "Arrow", std::move(icon), Fill());
    AddPieceClip(arrow, "Swipe", 0.9f, WrapMode::Loop, [direction](float t) {
        // Travel is fast at first and slows towards the end: at t = 0.5 it is 0.75, which puts the
        // arrow at 30 on its way from -45 to 55.
        const float travel = 1 - (1 - t) * (1 - t);
        return JointPose{.offset = direction * Lerp(-45.0f, 55.0f, travel),
                         .scale = Vec3(Clamp01(std::min(t, 1 - t) * 9))};
    });
    return *arrow.Object().Parent();
}

void AddTutorial(MenuPlay& hud, SceneObject& body) {
    // The four arrow groups overlap at the same spot and are each left active; only this parent is
    // hidden. Whoever shows the prompt must therefore also choose which arrow stays on.
    SceneObject& prompt = Hidden(AddGroup(body, "tutorial", At(0, 90).Size(600, 400)));
    hud.tutorial = prompt;
    hud.tutorialText = AddLabel(prompt, "tutorialText", "", Text::Title, At(0, 180).Size(600, 70));
    hud.TutorialLeftArrow = AddSwipeArrow(prompt, "TutorialLeftArrow", Icon::SwipeLeft, kLeft);
    hud.TutorialRightArrow = AddSwipeArrow(prompt, "TutorialRightArrow", Icon::SwipeRight, kRight);
    hud.TutorialUpArrow = AddSwipeArrow(prompt, "TutorialUpArrow", Icon::SwipeUp, kUp);
    hud.TutorialDownArrow = AddSwipeArrow(prompt, "TutorialDownArrow", Icon::SwipeDown, kDown);
}

}  // namespace

MenuPlay& BuildHud(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "MenuPlay", Backdrop::None);
    auto& hud = root.Add<MenuPlay>();
    hud.Panel = panel;

    hud.superWoosh = AddImage(panel, "superWoosh", Art::Vignette, Fill());
    // Puts the vignette behind the body, so that it does not tint the counters and buttons.
    hud.superWoosh->Object().SetSiblingIndex(0);
    hud.PauseButton = AddRoundButton(body, "PauseButton", Role::Secondary, Icon::Pause, TopLeft(60, -56).Size(84));
    AddScore(hud, body);
    AddKillsAndTimer(hud, body);
    AddPowerupBars(hud, body);
    AddAbilities(hud, body);
    AddTutorial(hud, body);

    hud.ResumeCountdownLabel =
        AddLabel(body, "ResumeCountdownLabel", "3", Text::Huge, At(0, 110).Size(240), Palette::Gold);
    hud.ResumeCountdownLabel->fontSize = 170;
    hud.ResumeCountdownLabel->outline = 0.05f;
    hud.ResumeCountdownLabel->shadow = 0.03f;
    hud.CurrentTile =
        AddLabel(body, "CurrentTile", "TEST RUN", Text::Small, Top(-110, -52).Size(150, 30), Palette::Orange);
    // These two start out with text already in them, so they would show along with the rest of the
    // body if they were not hidden here.
    Hidden(*hud.ResumeCountdownLabel);
    Hidden(*hud.CurrentTile);
    return hud;
}

}  // namespace tandril::content
