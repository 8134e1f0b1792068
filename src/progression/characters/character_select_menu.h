#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
class CharacterData;
class ZOZCharaceBikeManager;

// The carousel in which the player looks at one character at a time and equips, buys or earns it. The scene "main" owns
// it, and the menu manager opens it.
class MenuCharacterSelect : public IMenu {
public:
    enum class currencyType { Coins };

    // Whether the player may have this character for that many coins; if not, a message says why.
    static bool CanAfford(const CharacterData& character, int price);

    void Show() override;
    void OnBackButtonPressed() override;

    void MakeCharacter(int id);
    void SetEquipText(int id);
    void EquipOnPress(bool fromDoubleClick = false);
    // For the character being browsed.
    bool CanAfford(currencyType currency, int price) const;
    void ToggleChestIndicators();
    void UpdateCoinsAndGems();

    void CharactersOnClick();
    void EquipButtonPress() { EquipOnPress(false); }
    void WatchVideoPress();
    void ScrollLeftOnClick();
    void ScrollRightOnClick();
    void BackButtonOnClick();
    void ChestBtnOnClick();
    void PlayBtnOnClick();
    void FreeCoinsOnClick();

    Ref<ui::Image> CoinIcon;
    Ref<ui::Label> eventPrice;  // Optional, as is its picture.
    Ref<ui::Image> eventToken;
    Ref<SceneObject> particle;
    Ref<ZOZCharaceBikeManager> CharacterBikeManager;
    Ref<ui::Button> ScrollLeft, ScrollRight, BackButton, EquipButton;
    Ref<ui::Label> SelectedName, EquipText, MultiplierText;
    int prevCharSelected = -1;  // The id being browsed.
    Ref<SceneObject> bikeOrCharacter;
    Ref<SceneObject> EquippedTick, padlock;
    Ref<SceneObject> CharactersBackground;
    Ref<SceneObject> podium;  // Follows the model's feet.
    Ref<ui::Button> WatchVideoEquipButton;
    Ref<ui::Label> watchVideoCharacterText;
    int characterRewardID = 0;
    Ref<ui::Button> chestBtn, playBtn, freeCoinsBtn;
    SpritePtr dovazFace;
    Ref<Component> chestAnimator;
    Ref<SceneObject> chestIndicator;

    // Authored data that nothing reads.
    bool fromGame = false, isCharacterAffordable = false;
    Ref<SceneObject> LowerButtons, navPanel, navPanelHoverboards;

protected:
    void OnFirstFrame() override;

private:
    void ShowModel(int id);
    void Preload(int id);
    void Buy(CharacterData& character);
    void CheckSiblingGame();
    void Leave(std::function<void()> afterMainMenu);
    void AnimatedHide(std::function<void()> afterMainMenu);
};

}  // namespace tandril
