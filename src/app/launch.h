#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace CLI {
class App;
}

namespace tandril {

/// What the command line asks for. An empty path stands for the usual place.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::optional<glm::ivec2> size;
    std::optional<std::uint64_t> seed;
    bool editor = false;
    bool desktop = false;
    std::filesystem::path levelsFolder;

    glm::ivec2 WindowSize() const;
    /// The command that opens the editor's desktop over the data folder, settings and levels that these choose, as a
    /// shell takes it in any folder.
    std::string DesktopEditorCommand() const;
};

/// Adds the options that the game and the driver share.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// Starts the services and asks for the first scene, which the first frame then builds. Application::Shutdown undoes
/// it. Throws, with a line for the user, when the settings or the data folder cannot be used.
void Launch(const LaunchOptions& options);

}  // namespace tandril
