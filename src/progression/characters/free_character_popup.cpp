/*
 * Fills in the time left and the advert count when the popup opens, and sends the two buttons on
 * to the rewarded video or back to the menu the player came from.
 */
#include "progression/characters/free_character_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/menu_manager.h"
#include "platform/adverts/video_reward_helper.h"
#include "progression/economy/resource_manager.h"
#include "track/audio/game_audio.h"

namespace tandril {

void FreeCharPopup::OnFirstFrame() {
    adBtn->onClick.Subscribe(this, &FreeCharPopup::AdBtnOnClick);
    closeBtn->onClick.Subscribe(this, &FreeCharPopup::CloseBtnOnClick);
}

void FreeCharPopup::Show() {
    IMenu::Show();
    UpdateTexts();
}

// Show calls this once and no frame update follows, so whoever changes the count while the popup
// is open must call it again.
void FreeCharPopup::UpdateTexts() {
    timerTxt->SetText(ResourceManager::Manager->GetCharacterTime());
    viewQtyTxt->SetText(ResourceManager::Manager->GetCharacterAdsText());
}

void FreeCharPopup::AdBtnOnClick() {
    GameAudioController::PlayBackUIClick();
    VideoRewardHelper::Instance()->WatchVideo(RewardType::freeCharacter);
}

void FreeCharPopup::CloseBtnOnClick() {
    GameAudioController::PlayBackUIClick();
    if (fromDeathMenu) {
        NMenuManager::Manager->ShowDeathMenu();
    } else {
        NMenuManager::Manager->DisplayMainMenu();
    }
}

}  // namespace tandril
