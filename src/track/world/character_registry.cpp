/*
 * Keeps the roster of character models and loads or drops each on request. Callers get an entry by
 * id, load it, then read its template.
 */
#include "track/world/character_registry.h"

#include "engine/scene/log.h"
#include "engine/scene/resources.h"

namespace tandril {

void ZOZCharacterAssetData::Load() {
    _ObjectData = Resources::LoadTemplate(Path + Name);
    if (!_ObjectData) {
        Log::Error("Issue loading {} from {}", Name, Path);
    }
}

TemplatePtr ZOZCharacterAssetData::ObjectData() const {
    if (!_ObjectData) {
        Log::Error("Returning a null object, it has not been loaded yet [{}]", Path);
    }
    return _ObjectData;
}

void ZOZCharaceBikeManager::Initialize() {
    Instance = this;
    if (m_CharacterAssetData.empty()) {
        // Copied just while the working list is empty, so a repeated Initialize keeps loaded
        // models and the pointers GetCharacter gave out.
        m_CharacterAssetData = characters;
    }
}

ZOZCharacterAssetData* ZOZCharaceBikeManager::GetCharacter(int pos) {
    return pos >= 0 && pos < std::ssize(m_CharacterAssetData) ? &m_CharacterAssetData[pos] : nullptr;
}

void ZOZCharaceBikeManager::ClearCharacters() {
    std::ranges::for_each(m_CharacterAssetData, &ZOZCharacterAssetData::Unload);
}

}  // namespace tandril
