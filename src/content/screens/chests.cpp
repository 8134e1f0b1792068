/*
 * Builds the chests screen: it lays out the chest, the status row, the buttons and four gem
 * flights, and stores them in a MenuChests for that menu to drive. The helpers fill the menu in
 * turn and their order matters, since the flights need the gem machine's button and the podium
 * effect needs the progress group. Two small components react to their own object being shown or
 * hidden, and so correct the chest's picture without a call from the menu.
 */
#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "menus/top_bar.h"
#include "progression/economy/chests_menu.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

constexpr float kChestY = 85;
constexpr float kStatusY = -170;
constexpr float kButtonsY = -300;

// Shuts the chest that it sits on, whose gems may never have landed because the player left the screen.
class ClosedWhenShown : public Component {
    void OnEnabled() override { Object().Get<ui::Image>()->sprite = Icon::ChestClosed; }
};

// Turns the chest into a still shadow for as long as its own object shows, which is while the player has none.
class EmptiesPodium : public Component {
public:
    EmptiesPodium(ui::Image& chest, Component& wiggle) : chest_(chest), wiggle_(wiggle) {}

private:
    void OnEnabled() override { ShowHeld(false); }
    void OnDisabled() override { ShowHeld(true); }

    // Both references are tested because OnDisabled can also run while the screen is being
    // destroyed, when the chest may go first. The colour is set outright to white rather than to a
    // remembered one, so a tint given to the chest by other code is lost here.
    void ShowHeld(bool held) {
        if (!chest_ || !wiggle_) return;
        chest_->color = held ? Palette::White : Color{0.3f, 0.45f, 0.55f, 0.5f};
        wiggle_->SetEnabled(held);
    }

    Ref<ui::Image> chest_;
    Ref<Component> wiggle_;
};

ui::Image& AddChest(MenuChests& menu, Parent body) {
    AddImage(body, "Glow", Art::Glow, At(0, kChestY).Size(560), Palette::White.WithAlpha(0.45f));
    menu.starburst = AddRays(body, "starburst", At(0, kChestY).Size(620));
    AddIcon(body, "Podium", ArtName{"rewards/podium"}, At(0, kChestY - 132).Size(440, 143));
    ui::Image& chest = AddIcon(body, "Chest", Icon::ChestClosed, At(0, kChestY + 10).Size(320));
    auto [badge, count] = AddBadge(body, "chestQty", "1", At(140, kChestY + 125).Size(76));
    menu.chestQuantityIcon = badge;
    menu.chestQty = count;
    badge.SetActive(false);
    menu.starburst->SetActive(false);
    return chest;
}

// The key timer and the progress group are both centred at about kStatusY and overlap, so they
// have to be shown one at a time.
void AddStatus(MenuChests& menu, Parent body) {
    auto key = AddCounter(body, "timer", Icon::Key, At(10, kStatusY).Size(380, 72));
    menu.keyTimerGO = key.root;
    menu.timer = key.label;

    SceneObject& progress = AddGroup(body, "progressBarGO", At(0, kStatusY).Size(560, 120));
    AddLabel(progress, "ProgressHint", "Defeat ninjas to earn a chest!", Text::Body, At(0, 26));
    menu.progressBar = AddBar(progress, "progressBar", Palette::Green, At(0, -32).Size(400, 44)).fill;
    AddIcon(progress, "Ninja", Icon::Ninja, At(-215, -32).Size(76));
    AddIcon(progress, "NextChest", Icon::ChestClosed, At(215, -32).Size(76));
    menu.progressBarGO = progress;
}

void AddButtons(MenuChests& menu, Parent body) {
    menu.claimBtn = AddButton(body, "claimBtn", Role::Main, "OPEN", At(-150, kButtonsY).Size(284, 104), Icon::Key);
    menu.adBtn = AddVideoButton(body, "adBtn", "OPEN NOW", At(150, kButtonsY).Size(284, 104));
    // This button spans x from -160 to 160 and so covers parts of the two above, which reach from
    // -292 to -8 and from 8 to 292. It can stand in for that pair but not beside it.
    menu.goBtn = AddButton(body, "goBtn", Role::Main, "GO!", At(0, kButtonsY - 20).Size(320, 104), Icon::Play);
    menu.freeOpenBtn = AddButton(body, "freeOpenBtn", Role::Main, "OPEN FREE", At(0, kButtonsY + 60).Size(380, 112));
    AddTapHint(*menu.freeOpenBtn, "Hint", At(150, -25));
    menu.freeOpenBtn->Object().SetActive(false);

    menu.returnBtn = AddBackButton(body, "returnBtn");
    menu.gemMachineBtn = AddTileButton(body, "gemMachineBtn", Role::Accent, Icon::GemMachine, "MACHINE",
                                       BottomRight(-100, 104).Size(144));
    menu.gemAlert = AddBadge(*menu.gemMachineBtn, "gemAlert", "!").root;
    menu.gemAlert->SetActive(false);
    // Small and high on the icon, so that the hand leaves the caption to be read.
    menu.gemTap = AddTapHint(*menu.gemMachineBtn, "gemTap", At(-20, 58).Size(90));
}

// The gems leap out side by side and land one after another on the gem machine's button.
void AddGemFlights(MenuChests& menu, Parent body, ui::Image& chest) {
    menu.gemSprites = {Icon::GemRed, Icon::GemPurple, Icon::GemGreen, Icon::GemBlue};
    // Has to match the number of sprites in gemSprites, since the slot indexes that list.
    constexpr int kSlots = 4;
    for (int slot = 0; slot < kSlots; ++slot) {
        SceneObject& start = AddGroup(body, "GemStart", InRow(At(0, kChestY + 150), slot, kSlots, 125).Size(1));
        auto style = BuildRewardFlight(body, "Gem", menu.gemSprites[slot], start, *menu.gemMachineBtn);
        style.startSize = Vec2(1.3f);
        style.particleSystemStartSize = Vec2(170);
        // Gives 1.0, 1.15, 1.3 and 1.45 for the four slots, so no two gems move in step.
        style.speed = 1.0f + 0.15f * static_cast<float>(slot);
        style.curveStrength = -200;
        menu.rewards.push_back(style);
    }
    // The flight of the last slot alone drives the chest's picture. The handlers hold the chest by
    // reference, which works because it is a component in the scene and not a local of this
    // function.
    RewardCollection& last = *menu.rewards.back().rewardAnimationObject;
    last.onEnter.Subscribe(&chest, [&chest] { chest.sprite = Icon::ChestOpen; });
    last.onExit.Subscribe(&chest, [&chest] { chest.sprite = Icon::ChestClosed; });
    chest.Object().Add<ClosedWhenShown>();
}

}  // namespace

MenuChests& BuildChestsScreen(SceneObject& parent, TopBarManager& topBar) {
    auto [root, panel, body] = AddScreen(parent, "MenuChests", Backdrop::Teal);
    auto& menu = root.Add<MenuChests>();
    menu.Panel = panel;
    menu.TopBar = topBar;
    menu.showBanner = true;
    menu.disableMainCamera = true;

    ui::Image& chest = AddChest(menu, body);
    SceneObject& header = AddGroup(body, "Header");
    AddRibbon(header, "Title", "CHESTS", Top(0, -kTopBarHeight - 58));
    menu.bannerAdjustments = ui::RectTransform::Of(header);
    AddStatus(menu, body);
    // Uses the progress group that AddStatus has just stored. The result of Animate is handed over
    // so that the wiggle can be stopped while the chest is a shadow.
    menu.progressBarGO->Add<EmptiesPodium>(chest, Animate(chest, Motion::Wiggle));
    AddButtons(menu, body);
    AddGemFlights(menu, body, chest);
    return menu;
}

}  // namespace tandril::content
