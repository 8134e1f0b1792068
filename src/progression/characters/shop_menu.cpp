/*
 * Runs the two character offers: the buy methods lead to ShopEquipOnPressCopy, which selects a
 * character already owned or passes a new one to Buy. Buy takes the coins, unlocks the character
 * and redraws the offers, and the multiplier and coin figures are refreshed after each such press.
 * While the shop is showing, the late frame keeps the banner away and treats the escape key as a
 * press of Back.
 */
#include "progression/characters/shop_menu.h"

#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/storage/culture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/options_menu.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/plugin_interface.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_select_menu.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/game_constants.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

// An offer goes only from unsold to owned: the unowned case leaves the price text and the button
// as they are, so nothing here would undo "Owned".
void UpdateOffer(const MenuShop::ShopItem& offer, int id) {
    const bool owned = CharacterData::GetDataForID(id)->isUnlocked;
    offer.icon->Object().SetActive(!owned);
    if (!owned) return;
    offer.price->SetText("Owned");
    offer.buyBtn->interactable = false;
}

}  // namespace

void MenuShop::OnFirstFrame() {
    Back->onClick.Subscribe(this, &MenuShop::BackButtonOnClick);
}

// Late, because the manager hands the same key to the main menu, which must still be hidden when it does.
void MenuShop::OnLateFrame() {
    if (!IsPanelShowing()) return;
    // Asked on each frame, since a banner may come up after the shop has opened.
    if (MKBanner& banner = PluginInterface::AdsInstance().Banner; banner.isShowing) banner.Hide();
    if (Input::KeyDown(Key::Escape)) BackButtonOnClick();
}

void MenuShop::Show() {
    GameAudioController::PlayMenuForward();
    IMenu::Show();
    Analytics::LogEvent("MenuShop");
    UpdateCoinGem();
    UpdateOffers();
}

void MenuShop::UpdateOffers() {
    UpdateOffer(superPi, CharacterIds::kShopPi);
    UpdateOffer(superDovaz, CharacterIds::kShopDovaz);
}

void MenuShop::UpdateCoinGem() {
    MultiplierLevel->SetText(std::to_string(GameData::ScoreMultiplier()));
    HighScore->SetText(Culture::Text(PlayerData::BestScore()));
    Wallet::RefreshTopBar();
}

// Costume 0 is the only one that ShopEquipOnPressCopy will sell, so both buy methods pass it.
void MenuShop::BuyCharacter1ForCurrency(int /*cost*/) {
    ShopEquipOnPressCopy(CharacterIds::kShopDovaz, 0);
}
void MenuShop::BuyCharacter2ForCurrency(int /*cost*/) {
    ShopEquipOnPressCopy(CharacterIds::kShopPi, 0);
}

void MenuShop::ShopEquipOnPressCopy(int id, int costumeSelected) {
    CharacterData& character = *CharacterData::GetDataForID(id);
    const bool onSale = costumeSelected == 0 && !character.notForCoins && !character.isHouseUnlockable;
    // Ownership is tested first, so a second press selects the character and charges nothing.
    // CanAfford comes after onSale because it shows a message when it fails, which would mislead
    // for a character that coins cannot buy.
    if (character.IsEquipped() || character.IsUnlocked()) {
        character.SetAsSelected();
    } else if (onSale && MenuCharacterSelect::CanAfford(character, character.Price) && !character.isPremiumCurrency) {
        Buy(character);
    }
    NMenuManager::Manager->m_MenuCharacterSelect->SetEquipText(id);
    UpdateCoinGem();  // the multiplier takes in the bonus of the character now selected
}

// Does not check the balance itself; the caller must have asked CanAfford. The unlock has to come
// before UpdateOffers, which reads isUnlocked.
void MenuShop::Buy(CharacterData& character) {
    Wallet::SpendCoins(character.Price);
    Wallet::RefreshTopBar();
    character.UnlockAndSelect();
    UpdateOffers();
    if (character.MultiplierBonus > 0) StartRoutine(MultiplierChange());
}

Routine MenuShop::MultiplierChange() {
    MultiplierScoreDropdown->Play("MultiplierIncrease");
    changingMultiplier = true;
    co_await GameConstants::waitForTwoSeconds;
    GameAudioController::PlayHighScore();
    changingMultiplier = false;
}

void MenuShop::BackButtonOnClick() {
    if (!IsPanelShowing()) return;
    NMenuManager& menus = *NMenuManager::Manager;
    // Each press closes one layer: settings first, then a message box, then the shop itself.
    if (menus.m_MenuSettings->IsPanelShowing()) {
        menus.HideSettingsMenu();
    } else if (MessageBox::IsShowingDialog()) {
        MessageBox::DisableBox();
    } else {
        Hide();
        GameAudioController::PlayMenuBack();
        auto& content = ui::RectTransform::Of(*Content);
        // Scrolls the list back to y 0 and keeps x, so the next visit starts there.
        content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
        menus.m_MenuMain2->Show();
    }
}

bool MenuShop::CanAfford(bool coinNotGem, int price) {
    // A price equal to the balance passes: 500 coins cover a price of 500, while 499 lead to the
    // offer of a video.
    if (price <= (coinNotGem ? GameData::CoinsToSpend() : GameData::gemsToSpend)) return true;
    if (coinNotGem) {
        NoCoinsOnClick();
    } else {
        GemsOnClick();
    }
    return false;
}

void MenuShop::NoCoinsOnClick() {
    if (MessageBox::IsShowingDialog()) return;
    MessageBox::Show("NOT ENOUGH COINS!", "Do you want to watch a video for 1000 more", MsgBoxType::YesNoAd,
                     [](MsgBoxResponse response) {
                         if (response != MsgBoxResponse::Yes) return;
                         VideoRewardHelper::Instance()->WatchVideo(RewardType::basicCoins);
                         Analytics::LogEvent("RewardedVideo", "slot_name", "free_coins");
                     });
}

void MenuShop::CoinsOnClick(const std::string& screenFrom) {
    NMenuManager::Manager->DisplayShopMenu(screenFrom, [shop = Ref(*this)] { shop->UpdateCoinGem(); });
}

void MenuShop::GemsOnClick(const std::string& screenFrom) {
    CoinsOnClick(screenFrom);
}

}  // namespace tandril
