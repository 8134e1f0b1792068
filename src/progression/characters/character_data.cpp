/*
 * Keeps the roster of characters and answers whether each is unlocked or equipped. Constructors
 * fill a static list that the lookups scan; the unlock flag is backed by one of two stores, chosen
 * by m_SaveType, while the selection is kept by PlayerData.
 */
#include "progression/characters/character_data.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

template <typename Predicate>
Ref<CharacterData> FindCharacter(Predicate matches) {
    // Empty references are skipped, and among duplicate ids or names the earliest in the list
    // wins.
    for (const auto& character : CharacterData::CharacterDataList) {
        if (character && matches(*character)) return character;
    }
    return nullptr;
}

}  // namespace

Ref<CharacterData> CharacterData::GetDataForID(int id) {
    return FindCharacter([id](const CharacterData& character) { return character.CharacterId == id; });
}

Ref<CharacterData> CharacterData::GetDataForName(std::string_view name) {
    return FindCharacter([name](const CharacterData& character) { return character.Name == name; });
}

CharacterData& CharacterData::GetDataForType(int id) {
    if (const auto character = GetDataForID(id)) return *character;
    throw std::out_of_range(fmt::format("HLCharacterData.GetDataForType Exception: {}", id));
}

bool CharacterData::GetIsSpecialCostume(int id) {
    const auto character = GetDataForID(id);
    // An unknown id counts as not special.
    return character && character->IsSpecial;
}

CharacterData::CharacterData() {
    // Drops references that have become empty, so the list does not collect them as characters are
    // constructed again.
    std::erase_if(CharacterDataList, [](const auto& character) { return !character; });
    CharacterDataList.push_back(this);
}

// Several screens read isUnlocked directly, so it must know of a stored unlock before any of them shows.
void CharacterData::OnCreated() {
    IsUnlocked();
}

bool CharacterData::IsUnlocked() {
    if (IsFree) return true;
    const bool secure = m_SaveType == SaveType::BasicScramble;
    // A stored 1 sets the flag, but another value does not clear it, so an unlock made in memory
    // stands.
    if ((secure ? PlayerData::GetIntSecure(UnlockKey) : Preferences::GetInt(UnlockKey)) == 1) isUnlocked = true;
    return isUnlocked;
}

bool CharacterData::IsEquipped() const {
    return PlayerData::CharacterSelected() == CharacterId;
}

void CharacterData::Unlock() {
    isUnlocked = true;
    // Has to pick the same store as IsUnlocked, or the unlock would not be found in the next
    // session.
    if (m_SaveType == SaveType::BasicScramble) {
        PlayerData::SetIntSecure(UnlockKey, 1);
    } else {
        Preferences::SetInt(UnlockKey, 1);
    }
}

void CharacterData::SetAsSelected() {
    if (!IsUnlocked()) return;
    PlayerData::SetCharacterSelected(CharacterId);
    PlayerData::SaveAll();
}

void CharacterData::UnlockAndSelect() {
    // Unlocking comes first because SetAsSelected returns early for a locked character.
    Unlock();
    SetAsSelected();
}

void CharacterData::ShowSceneObject() {
    if (SceneObjectData) SceneObjectData->SetActive(true);
}

void CharacterData::HideSceneObject() {
    if (SceneObjectData) SceneObjectData->SetActive(false);
}

}  // namespace tandril
