#pragma once

#include <string>

#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
class CharacterData;
class ClipPlayer;

// The shop, which sells two characters for coins. The scene "main" owns it. It is not on the menu manager's stack: its
// opener hides the main menu and shows it, and it shows the main menu again itself.
class MenuShop : public IMenu {
public:
    struct ShopItem {
        Ref<ui::Button> buyBtn;
        Ref<ui::Image> icon;
        Ref<ui::Label> price;
        Ref<ui::Label> description;
    };

    void Show() override;
    void UpdateCoinGem();
    // Both charge the character's own price.
    void BuyCharacter1ForCurrency(int cost = 0);
    void BuyCharacter2ForCurrency(int cost = 0);
    void ShopEquipOnPressCopy(int id, int costumeSelected);
    void BackButtonOnClick();
    bool CanAfford(bool coinNotGem, int price);
    void NoCoinsOnClick();
    // Both ask for the currency shop, which this game's menu manager does not have.
    void CoinsOnClick(const std::string& screenFrom = "Shop Screen");
    void GemsOnClick(const std::string& screenFrom = "Shop Screen");

    bool changingMultiplier = false;
    Ref<ClipPlayer> MultiplierScoreDropdown;
    Ref<ui::Label> MultiplierLevel, HighScore;
    Ref<ui::Button> Back;
    ShopItem superDovaz, superPi;
    Ref<SceneObject> Content;

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void Buy(CharacterData& character);
    void UpdateOffers();
    Routine MultiplierChange();
};

}  // namespace tandril
