#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace tandril {

// Loads the model of one playable character on demand. The character registry owns it.
class ZOZCharacterAssetData {
public:
    ZOZCharacterAssetData(std::string path, std::string name) : Path(std::move(path)), Name(std::move(name)) {}

    void Load();
    void Unload() { _ObjectData = nullptr; }
    bool IsLoaded() const { return _ObjectData != nullptr; }
    // Logs an error and gives none while unloaded.
    TemplatePtr ObjectData() const;

    // The resource is Path followed directly by Name.
    std::string Path;
    std::string Name;

private:
    TemplatePtr _ObjectData;
};

// The playable characters' models, by character id. The main scene has one; its users keep one model loaded at a time.
class ZOZCharaceBikeManager : public Component {
public:
    static inline Ref<ZOZCharaceBikeManager> Instance;

    void Initialize();
    // None for an id outside the roster.
    ZOZCharacterAssetData* GetCharacter(int pos);
    void ClearCharacters();
    void DestroyAll() { ClearCharacters(); }

    std::vector<ZOZCharacterAssetData> characters;

protected:
    void OnCreated() override { Initialize(); }

private:
    std::vector<ZOZCharacterAssetData> m_CharacterAssetData;
};

}  // namespace tandril
