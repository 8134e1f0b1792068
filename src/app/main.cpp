/*
 * Runs the game in a desktop window: parses the options, launches, opens the window and hands over
 * to RunOnDesktop until it returns.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "engine/host/application.h"
#include "engine/host/desktop.h"
#include "engine/host/window.h"

int main(int argc, char** argv) {
    using namespace tandril;

    LaunchOptions options;
    CLI::App commandLine{"Tandril Run, a three-lane endless runner."};
    AddLaunchOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Launch(options);
        Window window({.width = options.WindowSize().x, .height = options.WindowSize().y});
        RunOnDesktop(window);
        // Called while the window still exists, since it closes only at the end of this block.
        Application::Shutdown();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tandril-run: %s\n", error.what());
        return 1;
    }
    return 0;
}
