#include "app/launch.h"

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "content/scenes/scenes.h"
#include "engine/host/screen.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/storage/settings.h"

namespace tandril {
namespace {

constexpr glm::ivec2 kDesktopEditorSize{1440, 900};

std::filesystem::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "tandril-run";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/tandril-run";
    throw std::runtime_error("There is no home folder to keep saved games in; name one with --data-dir.");
}

}  // namespace

glm::ivec2 LaunchOptions::WindowSize() const {
    return size.value_or(desktop ? kDesktopEditorSize : glm::ivec2{Screen::kDefaultWidth, Screen::kDefaultHeight});
}

void Launch(const LaunchOptions& options) {
    const std::filesystem::path dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    Services::Start(Settings::Load(options.settingsFile), dataFolder);
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    Screen::Resize(options.WindowSize().x, options.WindowSize().y);

    content::RegisterContent();
    Scenes::Load(options.editor ? "editor" : "preloader");
}

}  // namespace tandril
