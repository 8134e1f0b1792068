/*
 * Builds the gem machine screen and its prize popup, and fills a MenuGemMachine with the parts.
 * The machine is one picture, with the dome, gauges and effects hung on it as children and placed
 * from its middle. The kGems table feeds the gauges, the charges and the menu's gem pictures, so
 * its order ties them together. The discharge runs by itself: switching its object on starts it,
 * and it switches that object off when done.
 */
#include <array>

#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "engine/math/ease.h"
#include "engine/scene/time.h"
#include "progression/economy/gem_machine_menu.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// Where the parts of the machine's picture lie, from its middle.
constexpr float kDomeY = 160;
constexpr float kPlateY = -12;
constexpr float kWindowY = -177;

// placeInDome is an offset from the middle of the dome, so kDomeY has to be added to get a place
// on the machine.
struct GemLook {
    ArtName picture;
    Color colour;
    Vec2 placeInDome;
};
// Indexes 0 to 3 stand for the menu's red, yellow, green and blue fields, and the second, called
// yellow there, shows the purple gem. Reordering the rows would move pictures and colours to other
// gauges.
constexpr GemLook kGems[] = {{Icon::GemRed, Palette::Red, {-150, -50}},
                             {Icon::GemPurple, Palette::Purple, {-100, 100}},
                             {Icon::GemGreen, Palette::Green, {100, 100}},
                             {Icon::GemBlue, Palette::Blue, {150, -50}}};

// The machine's discharge: it swells and fades over the picture on its object, and then switches that object off.
class Discharge : public Component {
public:
    void OnEnabled() override { age_ = 0; }

    void OnFrame() override {
        constexpr float kSeconds = 0.7f;
        // age_ is a share of the whole run and not a number of seconds: after 0.35 seconds it is
        // 0.5.
        age_ += Time::Delta() / kSeconds;
        Object().SetLocalScale(Lerp(0.5f, 1.8f, Eased(Ease::OutCubic, age_)));
        // Sets the alpha outright on the flash and its bolts, so an alpha chosen when they were
        // built does not survive the first frame.
        for (ui::Image* image : Object().GetAllInChildren<ui::Image>()) image->color.a = 1 - Eased(Ease::In, age_);
        if (age_ >= 1) Object().SetActive(false);
    }

private:
    float age_ = 0;
};

void AddDome(MenuGemMachine& menu, Parent machine) {
    SceneObject& dome = AddGroup(machine, "Dome", At(0, kDomeY).Size(324));
    menu.bubbleBorder = AddImage(dome, "bubbleBorder", ArtName{"rewards/dome_rim"}, Fill());
    menu.lockedColour = Palette::Pale;
    menu.unlockedColour = Palette::Green;
    AddImage(dome, "Shine", ArtName{"rewards/dome_shine"}, Fill(10));

    // Both prizes hang on this group and bob together, while the tick below belongs to the dome
    // and stays still. The two lie in nearly the same place, so they have to be shown one at a
    // time.
    SceneObject& prize = AddGroup(dome, "Prize", At(0, 24).Size(1));
    Animate(prize, Motion::Bob);
    menu.smallRewardImg = AddIcon(prize, "smallRewardImg", Icon::Coin, At(0, 0).Size(160));
    menu.smallRewardQty =
        AddLabel(*menu.smallRewardImg, "smallRewardQty", "", Text::Heading, At(0, -104).Size(220, 52));
    menu.bigRewardImg = AddIcon(prize, "bigRewardImg", Icon::Laser, At(0, 4).Size(180));
    menu.bigRewardName =
        AddLabel(*menu.bigRewardImg, "bigRewardName", "", Text::Heading, At(0, -112).Size(220, 46), Palette::Gold);
    menu.collectedTick = AddIcon(dome, "collectedTick", Icon::TickGreen, At(112, -96).Size(92)).Object();
}

void AddGauges(MenuGemMachine& menu, Parent machine) {
    menu.batteryLow = Icon::BatteryLow;
    menu.batteryMed = Icon::BatteryMedium;
    menu.batteryHigh = Icon::BatteryHigh;
    menu.batteryFull = Icon::BatteryFull;
    menu.batteryImg = AddIcon(machine, "batteryImg", Icon::BatteryLow, At(-182, kWindowY).Size(140));

    // The gauges cover this while the current level is shown.
    const Place window = At(50, kWindowY).Size(350, 214);
    AddLabel(machine, "MachineHint", "Every level pays a prize and raises your score multiplier", Text::Body,
             window.Size(310, 190), Palette::Pale);
    // The tubes and the padlock are children of this holder, so hiding it hides them all and
    // uncovers the hint behind it.
    ui::Image& holder = AddImage(machine, "gemsHolder", Art::Rounded, window, Rgb(0x2d2958));
    menu.gemsHolder = holder.Object();
    // Beside the prize's name, which reaches 110 either side of the dome's middle.
    menu.padlockImg = AddIcon(holder, "padlockImg", Icon::Lock, At(118, 240).Size(76));

    // Pointers to the menu's fields let one loop fill them all. The three arrays must follow the
    // order of kGems, as i indexes all four.
    const std::array fills{&menu.redGemImg, &menu.yellowGemImg, &menu.greenGemImg, &menu.blueGemImg};
    const std::array labels{&menu.redGemQty, &menu.yellowGemQty, &menu.greenGemQty, &menu.blueGemQty};
    const std::array<std::string, 4> names{"red", "yellow", "green", "blue"};
    for (int i = 0; i < 4; ++i) {
        ui::Image& tube =
            AddImage(holder, "Tube", Art::Rounded, InRow(At(0, 20), i, 4, 86).Size(70, 160), Palette::Ink);
        ui::Image& fill = AddImage(tube, names[i] + "GemImg", Art::Rounded, Fill(5), kGems[i].colour);
        fill.fillMethod = ui::FillMethod::Vertical;
        fill.borderScale = 0.8f;
        *fills[i] = fill;
        AddImage(tube, "Halo", Art::Disc, At(0, 0).Size(58), Palette::White.WithAlpha(0.75f));
        AddIcon(tube, "Gem", kGems[i].picture, At(0, 0).Size(50));
        *labels[i] = AddLabel(tube, names[i] + "GemQty", "0/1", Text::Body, Bottom(0, -24).Size(82, 38));
    }
}

void AddEffects(MenuGemMachine& menu, Parent machine) {
    for (const GemLook& gem : kGems) {
        SceneObject& charge = AddGroup(machine, "Charge", At(gem.placeInDome.x, kDomeY + gem.placeInDome.y).Size(1));
        AddRays(charge, "Rays", At(0, 0).Size(240), gem.colour);
        Animate(AddIcon(charge, "Gem", gem.picture, At(0, 0).Size(92)), Motion::Pulse);
        AddSparkles(charge, "Sparkles", At(0, 0).Size(190));
        Animate(charge, Motion::PopIn);
        // Starts hidden. The list keeps the order of kGems, so a gem's index finds its charge.
        charge.SetActive(false);
        menu.gemParticles.push_back(charge);
    }

    ui::Image& flash = AddImage(machine, "bzzapParticle", Art::Glow, At(0, kDomeY).Size(1100));
    constexpr int kBolts = 8;
    for (int i = 0; i < kBolts; ++i) {
        SceneObject& arm = AddGroup(flash, "Arm", At(0, 0).Size(1));
        // Turns the arms in steps of 45 degrees. The bolt sits 170 up in its own arm's frame, so
        // the turn carries it round and the eight make a ring.
        arm.SetLocalEulerAngles({0, 0, 360.0f * static_cast<float>(i) / kBolts});
        AddIcon(arm, "Bolt", Icon::Bolt, At(0, 170).Size(130));
    }
    flash.Object().Add<Discharge>();
    flash.Object().SetActive(false);
    menu.bzzapParticle = flash.Object();
}

void AddButtons(MenuGemMachine& menu, Parent body) {
    menu.closeBtn = AddCloseButton(body, "closeBtn", TopRight(-52, -kTopBarHeight - 48));
    // kDomeY works here though the parent is the body, because the machine is placed at 0, 0 on
    // it. If the machine moves, these arrows and the glow behind it have to move too.
    menu.prevBtn = AddRoundButton(body, "prevBtn", Role::Secondary, Icon::ArrowLeft, At(-250, kDomeY + 20));
    menu.nextBtn = AddRoundButton(body, "nextBtn", Role::Secondary, Icon::ArrowRight, At(250, kDomeY + 20));

    // The upgrade and free gem buttons take the same place, so one must be hidden while the other
    // shows.
    const Place action = At(0, -408).Size(380, 104);
    menu.upgradeBtn = AddButton(body, "upgradeBtn", Role::Main, "UPGRADE", action, Icon::Bolt);
    menu.adBtn = AddVideoButton(body, "adBtn", "FREE GEM", action);
    ui::Image& badge = AddPanel(*menu.adBtn, "Badge", Surface::Card, Right(22, 4).Size(84));
    menu.adGemImg = AddIcon(badge, "adGemImg", Icon::GemRed, At(0, 3).Size(64));
    Animate(badge, Motion::Pulse);
    menu.buttonTap = AddTapHint(*menu.upgradeBtn, "buttonTap", At(155, -18));

    // The button's own caption is empty because its text is split round an emblem. The parts run
    // from -110 to -10, from -1 to 45 and from 51 to 121, inside a half width of 140.
    menu.skipBtn = AddButton(body, "skipBtn", Role::Buy, "", At(0, -510).Size(280, 78));
    AddLabel(*menu.skipBtn, "Skip", "SKIP", Text::Body, At(-60, 5).Size(100, 48));
    AddIcon(*menu.skipBtn, "Emblem", Icon::Emblem, At(22, 5).Size(46));
    menu.skipCost =
        AddLabel(*menu.skipBtn, "skipCost", "5", Text::Body, At(86, 5).Size(70, 48), Palette::White, ui::Align::Left);
    menu.skipBtn->Object().SetActive(false);
}

void AddPrizePopup(MenuGemMachine& menu, Parent screen) {
    // The popup is a complete screen inside this screen's panel, with a panel of its own, and that
    // inner panel is the one the menu gets.
    auto [root, panel, body] = AddScreen(screen, "PrizePopup", Backdrop::Dim);
    menu.PrizePopup = panel;
    SceneObject& box = AddDialog(body, "Dialog", "LEVEL UP!", At(0, 0).Size(520, 620)).box;
    AddRays(box, "Rays", Top(0, -230).Size(420));
    menu.prizeImg = AddIcon(box, "prizeImg", Icon::Gift, Top(0, -230).Size(230));
    Animate(*menu.prizeImg, Motion::Pulse);
    AddSparkles(box, "Sparkles", Top(0, -230).Size(400));
    menu.prizeDescription =
        AddLabel(box, "prizeDescription", "", Text::Title, Top(0, -405).Size(440, 68), Palette::Gold);
    menu.claimBtn = AddButton(box, "claimBtn", Role::Main, "CLAIM", Bottom(0, 96).Size(320, 104));
}

}  // namespace

MenuGemMachine& BuildGemMachineScreen(SceneObject& parent, TopBarManager& topBar) {
    auto [root, panel, body] = AddScreen(parent, "MenuGemMachine", Backdrop::Purple);
    auto& menu = root.Add<MenuGemMachine>();
    menu.Panel = panel;
    ShowTopBarOver(menu, body, topBar);
    menu.disableMainCamera = true;
    menu.redGem = kGems[0].picture;
    menu.yellowGem = kGems[1].picture;
    menu.greenGem = kGems[2].picture;
    menu.blueGem = kGems[3].picture;

    AddImage(body, "Glow", Art::Glow, At(0, kDomeY).Size(720), Palette::White.WithAlpha(0.4f));
    AddRibbon(body, "Title", "GEM MACHINE", Top(0, -kTopBarHeight - 58).Size(440, 100));
    ui::Image& machine = AddImage(body, "Machine", ArtName{"rewards/gem_machine"}, At(0, 0).Size(560, 700));
    AddDome(menu, machine);
    AddLabel(machine, "LevelCaption", "LEVEL", Text::Heading, At(-34, kPlateY).Size(140, 52));
    menu.level = AddLabel(machine, "level", "0", Text::Heading, At(70, kPlateY).Size(66, 52));
    AddGauges(menu, machine);
    AddEffects(menu, machine);
    AddButtons(menu, body);
    AddPrizePopup(menu, panel);
    return menu;
}

}  // namespace tandril::content
