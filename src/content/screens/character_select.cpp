/*
 * Builds the screen where the player picks a hero: a stage with the podium, the header, the offer
 * for the selected hero and the footer. The builders share one MenuCharacterSelect and store their
 * controls in its fields, which the menu then fills and switches. Texts that depend on the
 * selection start empty. StageFit works apart from the menu and keeps shifting the stage to suit
 * the shape of the screen.
 */
#include "content/characters/characters.h"
#include "content/screens/reward_screens.h"
#include "content/ui/screen_kit.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "menus/top_bar.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_select_menu.h"
#include "track/world/character_registry.h"

namespace tandril::content {

using namespace screen_kit;

namespace {

// One height for the three buttons of the footer, so that they stay in a row.
constexpr float kFooterY = 68;

// Shifts the stage that it sits on so that the podium stands clear of the name below it and the top bar above it,
// wherever the screen's shape has put the model.
class StageFit : public Component {
public:
    explicit StageFit(SceneObject& podium) : podium_(podium) {}

    // Runs in every frame and late in it, because the podium can move with the model and the stage
    // has to follow its latest place.
    void OnLateFrame() override {
        constexpr float kLowestFeet = 430;
        constexpr float kShareOfExtraHeight = 0.45f;
        auto& stage = ui::RectTransform::Of(Object());
        const float height = stage.Size().y;
        // The feet are measured up from the bottom edge, and taking off half the height turns that
        // into an offset from the centre. A stage 200 units taller than the canvas size puts them
        // at 430 + 200 * 0.45 = 520, so a little under half of the extra height goes below the
        // podium.
        const float feet = kLowestFeet + (height - kCanvasSize.y) * kShareOfExtraHeight - height / 2;
        // The podium's position is in the stage's own units, so it is scaled before it is taken
        // off. At a scale of 0.9, a podium at -100 puts the stage 90 above the wanted height of
        // the feet.
        stage.SetAnchoredPosition({0, feet - podium_->LocalPosition().y * Object().LocalScale().y});
    }

private:
    Ref<SceneObject> podium_;
};

// The screen moves the podium to the feet of the model, and the light and the arrows go with it.
void AddStage(MenuCharacterSelect& menu, Parent body) {
    SceneObject& stage = AddGroup(body, "CharactersBackground");
    menu.CharactersBackground = stage;
    SceneObject& podium = AddGroup(stage, "podium", At(0, 0).Size(1));
    menu.podium = podium;
    stage.SetLocalScale(0.9f);
    // Reads the stage's scale afresh each time, so the scale set above can be changed without
    // touching StageFit.
    stage.Add<StageFit>(podium);
    AddRays(podium, "Rays", At(0, 200).Size(760), Palette::White.WithAlpha(0.6f));
    AddIcon(podium, "Base", ArtName{"rewards/podium"}, At(0, -21).Size(400, 130));
    menu.padlock = AddIcon(podium, "padlock", Icon::Lock, At(168, 4).Size(104)).Object();
    menu.ScrollLeft = AddRoundButton(podium, "ScrollLeft", Role::Accent, Icon::ArrowLeft, At(-284, 190).Size(104));
    menu.ScrollRight = AddRoundButton(podium, "ScrollRight", Role::Accent, Icon::ArrowRight, At(284, 190).Size(104));

    // The screen hangs this on the model, at a fraction of the model's scale.
    SceneObject& sparkles = menu.Object().AddChild("particle");
    sparkles.SetLayer(kInterfaceLayer);
    // The direction is up, turned by the inverse of Euler(12, 290, -30). On a parent that has this
    // rotation the two cancel out, and the sparkles rise straight up.
    sparkles.Add<ParticleSystem>().Configure({.look = ParticleLook::Sparkle,
                                              .additive = true,
                                              .rate = 9,
                                              .box = {1.2f, 0.6f, 1.2f},
                                              .direction = glm::inverse(Euler(12, 290, -30)) * kUp,
                                              .spread = 20,
                                              .speed = {1.2f, 2.6f},
                                              .life = {1.4f, 2.2f},
                                              .size = {0.2f, 0.4f},
                                              .spin = {-90, 90},
                                              .color = Palette::Gold,
                                              .fadeIn = 0.25f});
    // Left inactive, so nothing sparkles before the menu switches it on.
    sparkles.SetActive(false);
    menu.particle = sparkles;
}

void AddOffer(MenuCharacterSelect& menu, Parent body) {
    menu.SelectedName = AddLabel(body, "SelectedName", "", Text::Title, Bottom(0, 302).Size(600, 60));
    menu.MultiplierText = AddLabel(body, "MultiplierText", "", Text::Small, Bottom(0, 254), Palette::Gold);

    ui::Button& equip = AddButton(body, "EquipButton", Role::Main, "Equip", Bottom(0, 180).Size(290, 98), Icon::Coin);
    menu.EquipButton = equip;
    // The caption and the icon belong to the button already. They are looked up and named here so
    // that the menu can change the text or the coin without rebuilding the button.
    menu.EquipText = CaptionOf(equip, "EquipText");
    menu.CoinIcon = IconOf(equip, "CoinIcon");
    menu.EquippedTick = AddIcon(equip, "EquippedTick", Icon::TickGreen, TopRight(-8, -12).Size(60)).Object();

    menu.WatchVideoEquipButton = AddVideoButton(body, "WatchVideoEquipButton", "", Bottom(150, 180).Size(290, 98));
    menu.watchVideoCharacterText = CaptionOf(*menu.WatchVideoEquipButton, "watchVideoCharacterText");
    menu.watchVideoCharacterText->fontSize = 27;
}

void AddFooter(MenuCharacterSelect& menu, Parent body) {
    menu.BackButton = AddBackButton(body, "BackButton", BottomLeft(68, kFooterY));
    menu.playBtn = AddButton(body, "playBtn", Role::Secondary, "PLAY", Bottom(0, kFooterY).Size(240, 88), Icon::Play);
    menu.chestBtn =
        AddTileButton(body, "chestBtn", Role::Accent, Icon::ChestClosed, "", BottomRight(-70, kFooterY).Size(96));
    // Moves the icon alone. The badge below hangs on the button instead, so it keeps still while
    // the chest wiggles.
    menu.chestAnimator = Animate(IconOf(*menu.chestBtn), Motion::Wiggle);
    menu.chestIndicator = AddBadge(*menu.chestBtn, "chestIndicator", "!", TopRight(-6, -12).Size(38)).root;
}

}  // namespace

MenuCharacterSelect& BuildCharacterSelectScreen(SceneObject& parent, TopBarManager& topBar) {
    auto [root, panel, body] = AddScreen(parent, "MenuCharacterSelect", Backdrop::Blue);
    auto& menu = root.Add<MenuCharacterSelect>();
    menu.Panel = panel;
    menu.TopBar = topBar;
    menu.showBanner = true;
    menu.ShouldShowSettings = true;
    menu.disableMainCamera = true;
    // Looked up in the scene instead of passed in, so the economy has to be built before this
    // screen.
    menu.CharacterBikeManager = Scenes::FindFirst<ZOZCharaceBikeManager>();
    menu.dovazFace = CharacterPortrait(CharacterIds::kSiblingGame);

    // The stage is added first, so the header, the offer and the footer are drawn over it.
    AddStage(menu, body);
    // The header keeps to the corners: on a squat screen the model's head reaches up between them.
    SceneObject& header = AddGroup(body, "Header");
    // The title and the free coins button hang on this one rectangle, so the menu can shift both
    // together while the offer and the footer stay put.
    menu.bannerAdjustments = ui::RectTransform::Of(header);
    // The offsets from the top start with the top bar's height, so the title and the button beside
    // it move down if the bar grows.
    AddRibbon(header, "Title", "HEROES", TopLeft(140, -kTopBarHeight - 42).Size(250, 78));
    menu.freeCoinsBtn = AddTileButton(header, "freeCoinsBtn", Role::Video, Icon::CoinsMedium, "+1000",
                                      TopRight(-78, -kTopBarHeight - 72).Size(112));
    AddIcon(*menu.freeCoinsBtn, "Video", Icon::Video, TopLeft(4, -8).Size(48));
    AddOffer(menu, body);
    AddFooter(menu, body);
    return menu;
}

}  // namespace tandril::content
