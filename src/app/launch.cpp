#include "app/launch.h"

#include <random>

#include "content/scenes/editor_scene.h"
#include "content/scenes/scenes.h"
#include "editor/shell/level_link.h"
#include "editor/shell/test_run.h"
#include "engine/host/screen.h"
#include "engine/math/random.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace tandril {
namespace {

constexpr glm::ivec2 kDesktopEditorSize{1440, 900};

}  // namespace

glm::ivec2 LaunchOptions::WindowSize() const {
    return size.value_or(desktop ? kDesktopEditorSize : glm::ivec2{Screen::kDefaultWidth, Screen::kDefaultHeight});
}

void Launch(const LaunchOptions& options) {
    const std::filesystem::path dataFolder =
        options.dataFolder.empty() ? Files::DefaultDataFolder() : options.dataFolder;
    Services::Start(Settings::Load(options.settingsFile), dataFolder);
    Rendering::PinSmoothing(SmoothingNamed(Settings::Current().antiAliasing));
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    Screen::Resize(options.WindowSize().x, options.WindowSize().y);

    content::RegisterContent();
    if (options.editor) {
        UseTestersSave();
        LevelLink::Open(options.levelsFolder.empty() ? dataFolder / "levels" : options.levelsFolder);
        content::RegisterEditorScene(options.desktop);
    }
    Scenes::Load(options.editor ? "editor" : "preloader");
}

}  // namespace tandril
