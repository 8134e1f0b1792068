#include "app/launch.h"

#include <random>

#include <malloc.h>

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
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

constexpr glm::ivec2 kDesktopEditorSize{1440, 900};

// The art is drawn on up to eight threads, and the allocator would give each its own arena, whose freed memory no
// other thread reuses. A fixed threshold keeps large pictures in mappings of their own, which go back to the system
// when freed, instead of letting the threshold grow and such pictures fragment the heap.
//
// Fixing it also fixes the amount of free memory at the top of the heap that is given back at once, which a software
// graphics driver, freeing and taking again what it draws a frame with, would then cross some fifty times a frame:
// the kernel zeroed those pages afresh each time, which cost the frame about 2 ms of the main thread's time.
void ShareTheHeap() {
    constexpr int kArenas = 2;
    constexpr int kOwnMappingBytes = 128 * 1024;
    constexpr int kKeptFreeBytes = 8 * 1024 * 1024;
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}

}  // namespace

glm::ivec2 LaunchOptions::WindowSize() const {
    return size.value_or(desktop ? kDesktopEditorSize : glm::ivec2{Screen::kDefaultWidth, Screen::kDefaultHeight});
}

void Launch(const LaunchOptions& options) {
    ShareTheHeap();
    const std::filesystem::path dataFolder =
        options.dataFolder.empty() ? Files::DefaultDataFolder() : options.dataFolder;
    Preferences::RecogniseKeys(PlayerData::IsSaveKey);
    Services::Start(Settings::Load(options.settingsFile), dataFolder);
    Rendering::PinSmoothing(SmoothingNamed(Settings::Current().antiAliasing));
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    Screen::Resize(options.WindowSize().x, options.WindowSize().y);

    content::RegisterContent();
    if (options.editor) {
        UseTestersSave();
        LevelLink::Open(options.levelsFolder.empty() ? dataFolder / "levels" : options.levelsFolder);
        content::RegisterEditorScene(options.desktop, options.DesktopEditorCommand());
    }
    Scenes::Load(options.editor ? "editor" : "preloader");
}

}  // namespace tandril
