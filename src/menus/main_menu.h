#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
class BubbleFloat;
class MeshRenderer;

// The hub screen between runs: it starts a run, picks the start biome, sells ability charges and leads to every
// other screen. The scene owns it, and it lies at the bottom of the menu manager's stack.
class MenuMain2 : public IMenu {
public:
    static constexpr int kChargePrice = 500;
    static constexpr int kLastBiome = 4;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    // Starts a run, after an interstitial when one is configured and ready.
    void TapToPlayOnClick();
    void PlayGame();
    void SetBiome(int biome);
    void MoreLasers();
    void MoreInvis();
    void SetEnvironmentImage(MeshRenderer* renderer);
    void OnQuitButtonPressed();

    void ChestsOnClick();
    void CharactersButtonOnClick();
    void GemMachineButtonOnClick();
    void WheelOnClick();
    void MoreGamesOnClick();
    void FreeStuffOnClick();
    void FreeCharOnClick();
    void LeaderboardOnClick();
    void ScrollEnvLeftOnClick();
    void ScrollEnvRightOnClock();
    void LasersOnClick();
    void InvisOnClick();
    void BuyLasersOnClick();
    void BuyInvisOnClick();
    void AdLasersOnClick();
    void AdInvisOnClick();
    void CloseLasersOnclick();
    void CloseInvisOnclick();

    Ref<ui::Button> TapToPlay, Characters, Characters2;
    Ref<ui::Button> GemMachine, ChestsButton, WheelButton, MoreGames, FreeStuffButton, FreeCharButton,
        LeaderboardButton;
    Ref<ui::Button> ChangeEnvironmentLeftBtn, ChangeEnvironmentRightBtn;
    Ref<SceneObject> SettingsObject;
    Ref<SceneObject> TippityTap, TipTapCharacters, TipTapWheel;
    Ref<SceneObject> GemIndicator, WheelIndicator, padlock;
    Ref<BubbleFloat> bubble;
    bool createdCharacter = false;
    Ref<MeshRenderer> EnvironmentImage;
    std::vector<MaterialPtr> environmentMaterials;  // By biome id.
    std::vector<SpritePtr> characterHeads;          // By character id.
    Ref<ui::Image> portalHead;
    int highestEnvironmentLevel = 0;
    int selectedBiomeID = 0;
    Ref<ui::Button> lasersBtn, buyLasersBtn, adLasersBtn, closeLasersBtn;
    Ref<SceneObject> lasersPopup;
    Ref<ui::Label> lasersQty;
    Ref<ui::Button> invisBtn, buyInvisBtn, adInvisBtn, closeInvisBtn;
    Ref<SceneObject> invisPopup;
    Ref<ui::Label> invisQty;
    Ref<Component> chestAnimator;
    Ref<SceneObject> chestIndicator;
    Ref<ui::Label> chestQty;
    SpritePtr orangeGo, gemSprite;
    Ref<ui::Label> highscoreTxt;

protected:
    void OnFirstFrame() override;

private:
    void ApplyRemoteLooks();
    void ShowChargeCounts();
    void PlaceBiomeArrows();
    void OpenDueScreen();
    void ShowProgress();
    void UpdateBiomeControls();
    void ScrollBiome(int step);
    bool PayForCharge(const char* analyticsEvent);
    Routine ShowHintLater();
    Routine ClosePortalLater();
};

}  // namespace tandril
