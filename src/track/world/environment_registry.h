#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "track/level/track_enums.h"

namespace tandril {

// Hands out one tile template, but only while its theme is loaded. Its sub-theme set and the registry share it.
class ZOZEnvironmentAssetData {
public:
    ZOZEnvironmentAssetData(enCellTheme theme, TemplatePtr tile) : Theme(theme), Tile(std::move(tile)) {}

    void Load();
    void Unload() { _ObjectData = nullptr; }
    // Logs an error and gives none while unloaded.
    TemplatePtr ObjectData() const;

    const enCellTheme Theme;
    const TemplatePtr Tile;

private:
    TemplatePtr _ObjectData;
};

// Keeps the tile records of all environments and has one theme loaded at a time. There is one for the whole process.
class ZOZEnvironmentManager {
public:
    static ZOZEnvironmentManager& Instance();

    // Makes the records of the run controller's environments, the first time only.
    void Initialise();
    // Starts over with the records of the run controller's current environment alone.
    void CreateAssets();

    void LoadEnvironment(enCellTheme theme);
    void UnloadEnvironment(enCellTheme theme);
    // Spreads the load over time, one record every tenth of a second.
    Routine LoadNewEnvironment(enCellTheme theme);

    std::vector<std::shared_ptr<ZOZEnvironmentAssetData>> AssetData;

private:
    bool IsLoaded(enCellTheme theme) const { return m_HasLoadedTheme && m_CurrentTheme == theme; }
    void SwitchTo(enCellTheme theme);

    bool m_HasLoadedTheme = false;
    bool m_HasInitialised = false;
    enCellTheme m_CurrentTheme = enCellTheme::China;
};

}  // namespace tandril
