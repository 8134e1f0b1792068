/*
 * Loads and unloads tile templates one theme at a time, by walking a flat list of records and
 * matching on their theme. A record holds its template throughout; loading only copies the pointer
 * into the slot that ObjectData hands out, and unloading empties that slot. Both ways of loading
 * go through SwitchTo, which unloads the old theme first. The list must hold a theme's records
 * before that theme is loaded, because a load over an empty list still marks the theme as loaded.
 */
#include "track/world/environment_registry.h"

#include "engine/host/application.h"
#include "engine/scene/log.h"
#include "track/world/environment.h"
#include "track/world/game_constants.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

std::string_view NameOfTile(const TemplatePtr& tile) {
    return tile ? std::string_view(tile->name) : "(no template)";
}

}  // namespace

void ZOZEnvironmentAssetData::Load() {
    _ObjectData = Tile;
    if (!Tile) {
        Log::Error("EnvironmentAssetData.Load: Issue loading {}", NameOfTile(Tile));
    }
}

TemplatePtr ZOZEnvironmentAssetData::ObjectData() const {
    if (!_ObjectData) {
        Log::Error("EnvironmentAssetData.ObjectData_get(): Returning a null object, it has not been loaded yet [{}]",
                   NameOfTile(Tile));
    }
    return _ObjectData;
}

ZOZEnvironmentManager& ZOZEnvironmentManager::Instance() {
    static ZOZEnvironmentManager instance;
    // A test may start the game again in this process, whose scene no longer holds what was loaded.
    [[maybe_unused]] static const bool forgottenAtReset = (Application::AtReset([] { instance = {}; }), true);
    return instance;
}

void ZOZEnvironmentManager::Initialise() {
    if (!m_HasInitialised) {
        std::ranges::for_each(csDrossel::Instance->environments, &TandrilRunEnvironment::Create);
        m_HasInitialised = true;
    }
}

void ZOZEnvironmentManager::CreateAssets() {
    AssetData.clear();
    csDrossel::Instance->environment->Create();
}

void ZOZEnvironmentManager::SwitchTo(enCellTheme theme) {
    if (m_HasLoadedTheme) {
        UnloadEnvironment(m_CurrentTheme);
    }
    // Set after the unload, which clears the flag; the other way round the new theme would count
    // as not loaded.
    m_HasLoadedTheme = true;
    m_CurrentTheme = theme;
}

void ZOZEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    if (IsLoaded(theme)) {
        return;
    }
    SwitchTo(theme);
    for (const auto& record : AssetData) {
        if (record->Theme == theme) {
            record->Load();
        }
    }
}

void ZOZEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    m_HasLoadedTheme = false;
    for (const auto& record : AssetData) {
        if (record->Theme == theme) {
            record->Unload();
        }
    }
}

Routine ZOZEnvironmentManager::LoadNewEnvironment(enCellTheme theme) {
    if (IsLoaded(theme)) {
        co_await NextFrame{};
    }
    SwitchTo(theme);
    // By index, because the list may change during a wait.
    for (std::size_t index = 0; index < AssetData.size(); ++index) {
        if (AssetData[index]->Theme == theme) {
            AssetData[index]->Load();
            // The theme counts as loaded from SwitchTo on, so during these waits the records not
            // yet reached still give none. With 20 records, the last is loaded about 1.9 seconds
            // after the first.
            co_await GameConstants::waitForTenthSecond;
        }
    }
}

}  // namespace tandril
