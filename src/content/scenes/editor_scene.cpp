/*
 * Registers the scene "editor" and, before that, the models that the editor loads by path. The
 * models are put in place at once, while the scene's objects are made later, when the registered
 * callback runs. Tiles, coins, powerups and obstacles all pass through one helper.
 */
#include "content/scenes/editor_scene.h"

#include "content/obstacles/obstacles.h"
#include "content/pickups/pickups.h"
#include "content/scenes/run_world.h"
#include "content/worlds/worlds.h"
#include "editor/objects/obstacle_paths.h"
#include "editor/objects/tile_instance.h"
#include "editor/shell/editor.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace tandril::content {
namespace {

constexpr Color kBackground = Rgb(0x2c3a4f);

// Leaves a path alone when something already loads from it, so the order of the calls decides
// which model a path gets, and a second call for the same path changes nothing.
void Package(std::string_view path, const TemplatePtr& model) {
    if (!Resources::LoadTemplate(path)) Resources::RegisterTemplate(std::string(path), model);
}

// Takes the theme from the folder in the path, so a model shared between themes looks like the one
// whose folder it lies in. The position in the list is the enum's value, so both must keep the
// same order: "/Egypt/" gives theme 2. A path with none of these folders counts as City.
enCellTheme ThemeOfFolder(std::string_view path) {
    constexpr std::string_view kFolders[kThemeCount] = {"/China/", "/Aztec/", "/Egypt/", "/City/", "/Wild West/"};
    for (std::size_t theme = 0; theme < kThemeCount; ++theme) {
        if (path.find(kFolders[theme]) != std::string_view::npos) return static_cast<enCellTheme>(theme);
    }
    return enCellTheme::City;
}

// A path that several kinds share shows the first of them.
void PackageObstacles() {
    for (std::size_t kind = 0; kind < kObstacleTypeCount; ++kind) {
        for (std::size_t theme = 0; theme < kThemeCount; ++theme) {
            const auto type = static_cast<HLObstacleType>(kind);
            const std::string path = ObstacleModelPath(type, static_cast<enCellTheme>(theme));
            // A path that ends in a slash names a folder without a model, so there is nothing to
            // register.
            if (!path.ends_with('/')) Package(path, ObstacleTemplate(ThemeOfFolder(path), type));
        }
    }
}

void PackageModels() {
    Package(RETileInstance::GetResourcePathFromType(enCellType::RunA), EditorTileTemplate());
    Package(RECoinSetInstance::kModelPath, CoinTemplate());
    Package(RECoinInstance::kModelPath, CoinTemplate());
    for (const PowerUpType type : {PowerUpType::CoinMultiplier, PowerUpType::Magnet, PowerUpType::Shield}) {
        Package(REPowerupInstance::ModelPathOf(type), PowerupTemplate(type));
    }
    PackageObstacles();
}

void BuildEditorScene(bool desktop, const std::string& desktopCommand) {
    // A test run may have been left in slow motion, and with the world bent.
    Time::SetScale(1);
    for (const char* bend : {"_xVal", "_yVal"}) Rendering::SetGlobalFloat(bend, 0);

    SceneObject& view = SceneObject::Create("Main Camera");
    view.Add<Camera>().backgroundColor = kBackground;
    auto& editor = view.Add<REMain>();
    editor.environments = Environments();
    editor.showsDesktop = desktop;
    editor.desktopCommand = desktopCommand;
}

}  // namespace

void RegisterEditorScene(bool desktop, const std::string& desktopCommand) {
    PackageModels();
    // Captures by value, since the callback outlives this call and a reference to the command
    // would dangle.
    Scenes::Register("editor", {[=] { BuildEditorScene(desktop, desktopCommand); }, {}});
}

}  // namespace tandril::content
