/*
 * Turns command-line text into LaunchOptions, and LaunchOptions back into a command line that
 * opens the desktop editor. AddLaunchOptions only registers the options; the values are filled in
 * when the caller parses.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/launch.h"
#include "foundation/utility/utility.h"

namespace tandril {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    glm::ivec2 size{0};
    char rest = 0;
    // The trailing %c catches anything after the height. "540x960" fills two fields and passes,
    // "540x960p" fills three and "540" one, so both fail. Five digits at most keep the numbers
    // well inside an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    if (!wellFormed || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
        throw CLI::ValidationError("--size", "\"" + text + "\" is not a size such as 540x960 (100 to 8192 each way)");
    }
    return size;
}

}  // namespace

// The game's program, beside the one running: that may be the driver. The paths are made absolute, since they were
// found from the folder the program started in.
std::string LaunchOptions::DesktopEditorCommand() const {
    std::error_code unknown;
    const std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", unknown);
    // If the link cannot be read, the bare name leaves the shell to find the program on its PATH.
    const std::filesystem::path game =
        unknown ? std::filesystem::path("tandril-run") : running.parent_path() / "tandril-run";
    std::string command = BVUtility::ShellQuote(game.string()) + " --editor --desktop";
    const auto add = [&](std::string_view option, const std::filesystem::path& path) {
        // An unset path is left out, so the started editor falls back to its own usual place.
        if (path.empty()) return;
        command += fmt::format(" {} {}", option, BVUtility::ShellQuote(std::filesystem::absolute(path).string()));
    };
    add("--data-dir", dataFolder);
    add("--settings", settingsFile);
    add("--levels", levelsFolder);
    return command;
}

// The parser keeps references to the fields of options, so options must outlive the parsing.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    commandLine.add_option("--data-dir", options.dataFolder, "Where saved games live")->type_name("DIR");
    commandLine.add_option("--settings", options.settingsFile, "The settings file")->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The size of the window")
        ->type_name("WxH");
    commandLine.add_option("--seed", options.seed, "Makes every random choice repeatable")->type_name("N");
    CLI::Option* editor = commandLine.add_flag("--editor", options.editor, "Opens the level editor");
    commandLine.add_flag("--desktop", options.desktop, "The editor's full desktop instead of its launcher")
        ->needs(editor);
    commandLine.add_option("--levels", options.levelsFolder, "The folder of the level documents to edit")
        ->type_name("DIR")
        ->needs(editor);
}

}  // namespace tandril
