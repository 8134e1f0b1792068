/*
 * Shows one character at a time and lets the player equip it, buy it or watch videos for it.
 * prevCharSelected holds the id on display: scrolling passes a new id to MakeCharacter, which
 * swaps the model, preloads both neighbours and has SetEquipText refresh the labels. The equip
 * path then acts on that id. The back, play and chest buttons all go through Leave, which cleans
 * up the models before the advert and the main menu.
 */
#include "progression/characters/character_select_menu.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/host/screen.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_config.h"
#include "engine/storage/culture.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/visibility.h"
#include "foundation/extensions/helpers.h"
#include "menus/main_menu.h"
#include "menus/menu_manager.h"
#include "menus/message_box.h"
#include "menus/options_menu.h"
#include "platform/adverts/video_reward_helper.h"
#include "platform/android/installed_packages.h"
#include "platform/android/vibrator.h"
#include "progression/characters/character_data.h"
#include "progression/characters/character_rewards.h"
#include "progression/economy/resource_manager.h"
#include "progression/economy/wallet.h"
#include "progression/record/player_data.h"
#include "track/audio/game_audio.h"
#include "track/world/character_registry.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

constexpr float kModelDepth = -50;
constexpr int kIdleClips = 5;
constexpr Vec2 kEquipAlone{0, 180};
constexpr Vec2 kEquipBesideVideo{-150, 180};
// The first characters come with the game's own progress, so buying one is not reported.
constexpr int kLastUnreportedId = 3;

struct Placement {
    std::string_view aspectRatio;
    float scale;
    float y;
};
// The ratio texts must equal what GetAspectRatio returns, character for character.
constexpr Placement kPlacements[] = {{"19.5:9", 400, -280}, {"18:9", 380, -208}, {"16:9", 380, -133},
                                     {"16:10", 380, -208},  {"5:3", 350, -105},  {"4:3", 330, -6}};

void PlaceForScreen(SceneObject& model) {
    const auto aspectRatio = Moskel::MKHelpers::GetAspectRatio(Screen::Width(), Screen::Height());
    const auto placement = std::ranges::find(kPlacements, aspectRatio, &Placement::aspectRatio);
    // With an unlisted ratio the model keeps the scale and position of its template.
    if (placement == std::end(kPlacements)) return;
    model.SetLocalScale(placement->scale);
    model.SetLocalPosition({0, placement->y, kModelDepth});
}

std::optional<int> VideoOfferFor(int id) {
    const auto& offers = MKCharacterRewards::Instance->characterRewards;
    // Runs from the end, so the last offer wins if a character has several. The result is an index
    // into characterRewards, not a character id.
    for (int i = static_cast<int>(offers.size()) - 1; i >= 0; --i) {
        if (offers[i].characterID == id) return i;
    }
    return std::nullopt;
}

// What the equip button says of a character.
struct Offer {
    std::string text;
    bool showsCoin = false;
    // Merely permits the bonus text; SetEquipText also requires a multiplier bonus above 0.
    bool showsBonus = false;
};

// The first matching test wins, so ownership hides every price or lock text. A gem machine
// character that also has a video offer falls through to its price. A price of 0 is still shown as
// a price, since just negative ones mean not for sale.
Offer OfferFor(CharacterData& character, bool forVideos) {
    if (character.IsEquipped()) return {"Equipped"};
    if (character.IsUnlocked()) return {"Equip"};
    if (character.IsSpecial) return {"Play Ferrowin to Unlock"};
    if (character.isHouseUnlockable && !forVideos) return {"UNLOCK MORE ZONES!", false, true};
    if (character.Price < 0) return {"NOT FOR SALE", false, true};
    return {forVideos ? Culture::Grouped(character.Price) : std::to_string(character.Price), true, true};
}

}  // namespace

void MenuCharacterSelect::OnFirstFrame() {
    BackButton->onClick.Subscribe(this, &MenuCharacterSelect::BackButtonOnClick);
    EquipButton->onClick.Subscribe(this, &MenuCharacterSelect::EquipButtonPress);
    WatchVideoEquipButton->onClick.Subscribe(this, &MenuCharacterSelect::WatchVideoPress);
    ScrollLeft->onClick.Subscribe(this, &MenuCharacterSelect::ScrollLeftOnClick);
    ScrollRight->onClick.Subscribe(this, &MenuCharacterSelect::ScrollRightOnClick);
    playBtn->onClick.Subscribe(this, &MenuCharacterSelect::PlayBtnOnClick);
    chestBtn->onClick.Subscribe(this, &MenuCharacterSelect::ChestBtnOnClick);
    freeCoinsBtn->onClick.Subscribe(this, &MenuCharacterSelect::FreeCoinsOnClick);

    prevCharSelected = PlayerData::CharacterSelected();
    MakeCharacter(prevCharSelected);
    freeCoinsBtn->Object().SetActive(RemoteConfig::GetInt("Free_Coins_Characters") == 1);
}

void MenuCharacterSelect::Show() {
    Analytics::LogEvent("Character_Visited");
    CharactersOnClick();
    for (const auto& button : {ScrollLeft, ScrollRight, EquipButton, BackButton}) button->interactable = true;
    IMenu::Show();
    UpdateCoinsAndGems();
    // Goes back to the equipped character, whichever was browsed last. As the field is set first,
    // MakeCharacter sees no change of id and skips ClearCharacters.
    prevCharSelected = PlayerData::CharacterSelected();
    MakeCharacter(prevCharSelected);
    ToggleChestIndicators();
    CheckSiblingGame();
}

void MenuCharacterSelect::CharactersOnClick() {
    Analytics::LogEvent("Character_Select");
    GameAudioController::PlayMenuForward();
    CharactersBackground->SetActive(true);
    // A negative id, as when no character is selected, falls back to 0.
    MakeCharacter(std::max(prevCharSelected, 0));
}

void MenuCharacterSelect::CheckSiblingGame() {
    CharacterData& character = *CharacterData::GetDataForID(CharacterIds::kSiblingGame);
    // The package is looked up just while the character is locked. Unlock stores its result, so
    // later visits return here and the message does not come again.
    if (character.IsUnlocked() || !MKCheckInstalledPackages::CheckInstalledPackage(Settings::Current().siblingPackage))
        return;
    MessageBox::Show("UNLOCKED", "Super Dovaz unlocked!", MsgBoxType::Okay, {}, dovazFace);
    character.Unlock();
}

void MenuCharacterSelect::MakeCharacter(int id) {
    // The sparkles would be destroyed with the model that carries them.
    particle->SetParent(&Object(), Keep::LocalPose);
    particle->SetActive(false);
    GameAudioController::PlayDodge();
    Destroy(bikeOrCharacter.Get());
    // Clearing comes before ShowModel and the preloads, which then request what the new character
    // needs.
    if (id != prevCharSelected) {
        CharacterBikeManager->ClearCharacters();
        prevCharSelected = id;
    }
    ShowModel(id);

    const int count = static_cast<int>(CharacterBikeManager->characters.size());
    // Adding count keeps the left operand from going negative: with 12 characters, id 0 gives 11 %
    // 12 = 11, where -1 % 12 would be -1. The registry must not be empty, as a modulo by 0 is
    // undefined.
    Preload((id + count - 1) % count);
    Preload((id + 1) % count);
    SetEquipText(id);
}

void MenuCharacterSelect::Preload(int id) {
    ZOZCharacterAssetData* asset = CharacterBikeManager->GetCharacter(id);
    // An id without an asset is ignored, and a loaded asset is not loaded twice.
    if (asset && !asset->IsLoaded()) asset->Load();
}

void MenuCharacterSelect::ShowModel(int id) {
    Preload(id);
    const ZOZCharacterAssetData* asset = CharacterBikeManager->GetCharacter(id);
    // Without a loaded asset no model appears and the sparkles stay hidden, but MakeCharacter
    // still updates the labels.
    if (!asset || !asset->IsLoaded()) return;

    SceneObject& model = Instantiate(asset->ObjectData(), CharactersBackground);
    bikeOrCharacter = model;
    PlaceForScreen(model);
    model.SetLocalEulerAngles({0, 180, 0});
    model.SetLayerOfTree(kInterfaceLayer);
    if (auto* clips = model.GetInChildren<ClipPlayer>())
        clips->Play(fmt::format("Idle_Inter{}", Random::Range(1, kIdleClips + 1)));
    // Reads the height that PlaceForScreen has just set, so it must follow that call: on a 16:9
    // screen the podium goes to -133.
    ui::RectTransform::Of(*podium).SetAnchoredPosition({0, model.LocalPosition().y});

    particle->SetParent(&model, Keep::LocalPose);
    // These values are relative to the model, so they are set after the sparkles have become its
    // child.
    particle->SetLocalScale({0.35f, 0.2f, 0.35f});
    particle->SetLocalEulerAngles({12, 290, -30});
    particle->SetLocalPosition({0, -0.1f, 0});
    particle->SetActive(true);
}

void MenuCharacterSelect::SetEquipText(int id) {
    CharacterData& character = *CharacterData::GetDataForID(id);
    EquipButton->Object().SetActive(true);
    EquipButton->interactable = true;
    SelectedName->SetText(character.Name);

    const std::optional<int> videoOffer = VideoOfferFor(id);
    if (videoOffer) {
        // Remembered for WatchVideoPress. A character without an offer leaves the earlier index in
        // place.
        characterRewardID = *videoOffer;
        const auto& videos = MKCharacterRewards::Instance->characterRewards[characterRewardID];
        watchVideoCharacterText->SetText(
            fmt::format("Watch Video \n {} / {}", videos.videosWatched, videos.videosToWatch));
    }

    const Offer offer = OfferFor(character, videoOffer.has_value());
    const bool showsBonus = offer.showsBonus && character.MultiplierBonus > 0;
    EquipText->SetText(offer.text);
    MultiplierText->SetText(showsBonus ? fmt::format("+{} MULTIPLIER", character.MultiplierBonus) : "");
    CoinIcon->Object().SetActive(offer.showsCoin);
    EquippedTick->SetActive(character.IsEquipped());
    padlock->SetActive(!character.IsUnlocked());
    // Both event widgets are optional, hence the tests.
    if (eventPrice) ui::SetShown(eventPrice, false);
    if (eventToken) ui::SetShown(eventToken, false);

    // Two fixed ids decide this, not the offer list, so offering videos for another character
    // takes a change here as well as a reward entry.
    const bool showsVideo =
        (id == CharacterIds::kFreeOffer || id == CharacterIds::kVideoOffer) && !character.IsUnlocked();
    WatchVideoEquipButton->Object().SetActive(showsVideo);
    EquipButton->Rectangle().SetAnchoredPosition(showsVideo ? kEquipBesideVideo : kEquipAlone);
}

void MenuCharacterSelect::EquipOnPress(bool /*fromDoubleClick*/) {
    CharacterData& character = *CharacterData::GetDataForID(prevCharSelected);
    if (character.IsEquipped() || character.IsUnlocked()) {
        // An owned character is selected at no cost. The branches below handle locked ones, and
        // the gem machine case comes before the price, so such a character cannot be bought here.
        character.SetAsSelected();
    } else if (character.isHouseUnlockable) {
        MessageBox::Show("LOCKED!", "Level up your Gem Machine to unlock this character!", MsgBoxType::Okay);
    } else if (CanAfford(currencyType::Coins, character.Price)) {
        Buy(character);
    }
    // Refreshes after every branch, because a purchase or a new selection changes the button text,
    // the padlock and the tick.
    SetEquipText(prevCharSelected);
    UpdateCoinsAndGems();
}

void MenuCharacterSelect::Buy(CharacterData& character) {
    // Does not check the balance itself; EquipOnPress calls CanAfford first. UnlockAndSelect then
    // saves the player data along with the selection.
    Wallet::SpendCoins(character.Price);
    character.UnlockAndSelect();
    // Id 3 is not reported, while id 4 logs Character_Bought_4.
    if (character.CharacterId > kLastUnreportedId)
        Analytics::LogEvent(fmt::format("Character_Bought_{}", character.CharacterId));
    MKVibrator::Vibrate(0.05f);
}

bool MenuCharacterSelect::CanAfford(currencyType, int price) const {
    // The currency argument is ignored: the price is compared with coins, and the character on
    // display supplies the other conditions.
    return CanAfford(*CharacterData::GetDataForID(prevCharSelected), price);
}

// Tells the player the reason for a refusal itself, so a caller needs just the result.
bool MenuCharacterSelect::CanAfford(const CharacterData& character, int price) {
    if (character.IsSpecial) {
        MessageBox::Show("UNAVAILABLE!", "Play Ferrowin to unlock this character!", MsgBoxType::Okay);
    } else if (price < 0) {
        MessageBox::Show("UNAVAILABLE!", "This character is not for sale.", MsgBoxType::Okay);
    } else if (price > GameData::CoinsToSpend()) {
        MessageBox::Show("NOT ENOUGH COINS!", "You don't have enough coins to purchase this!", MsgBoxType::Okay);
    } else {
        return true;
    }
    return false;
}

void MenuCharacterSelect::ToggleChestIndicators() {
    const bool available = ResourceManager::Manager->IsChestAvailable();
    chestAnimator->SetEnabled(available);
    chestIndicator->SetActive(available);
}

void MenuCharacterSelect::UpdateCoinsAndGems() {
    Wallet::RefreshTopBar();
}
void MenuCharacterSelect::WatchVideoPress() {
    // Passes the index that SetEquipText stored for the last character shown with an offer.
    MKCharacterRewards::Instance->WatchVideo(characterRewardID);
}
void MenuCharacterSelect::FreeCoinsOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::basicCoins);
}
void MenuCharacterSelect::ScrollLeftOnClick() {
    // Wraps from 0 to 11, and the right button from 11 to 0. The preloads wrap at the registry's
    // size instead, so they fetch the same neighbours as long as that size equals kCount.
    MakeCharacter(prevCharSelected > 0 ? prevCharSelected - 1 : CharacterIds::kCount - 1);
}
void MenuCharacterSelect::ScrollRightOnClick() {
    MakeCharacter((prevCharSelected + 1) % CharacterIds::kCount);
}

void MenuCharacterSelect::OnBackButtonPressed() {
    if (!IsPanelShowing()) return;
    // Closes one layer per press: the settings first, then a dialog, and the screen itself when
    // neither is open.
    if (NMenuManager::Manager->m_MenuSettings->IsPanelShowing()) {
        NMenuManager::Manager->HideSettingsMenu();
    } else if (MessageBox::IsShowingDialog()) {
        MessageBox::DisableBox();
    } else {
        // Forgets a character that was browsed but not equipped.
        prevCharSelected = PlayerData::CharacterSelected();
        BackButtonOnClick();
    }
}

void MenuCharacterSelect::BackButtonOnClick() {
    // An empty function means that nothing follows the main menu.
    Leave({});
}

void MenuCharacterSelect::ChestBtnOnClick() {
    // Runs once the main menu is displayed, so the chests open after it rather than before.
    Leave([] { NMenuManager::Manager->DisplayChestsMenu(); });
}

void MenuCharacterSelect::PlayBtnOnClick() {
    Leave([] { NMenuManager::Manager->m_MenuMain2->TapToPlayOnClick(); });
}

void MenuCharacterSelect::Leave(std::function<void()> afterMainMenu) {
    // The sparkles have to leave the model before AnimatedHide destroys it, as they are reused on
    // the next visit.
    particle->SetParent(&Object(), Keep::LocalPose);
    particle->SetActive(false);
    CharacterBikeManager->DestroyAll();
    GameAudioController::PlayMenuBack();
    AnimatedHide(std::move(afterMainMenu));
}

void MenuCharacterSelect::AnimatedHide(std::function<void()> afterMainMenu) {
    Destroy(bikeOrCharacter.Get());
    // The next step waits for the advert too, or the main menu would come up over it when the advert closes.
    NMenuManager::Manager->ShowBackAd([next = std::move(afterMainMenu)] {
        NMenuManager::Manager->DisplayMainMenu();
        if (next) next();
    });
}

}  // namespace tandril
