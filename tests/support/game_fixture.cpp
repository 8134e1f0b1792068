/*
 * Runs the whole program inside a test. The constructor points its environment at a temporary
 * folder, Launch starts it and makes the driver, Run feeds that driver, and TearDown quits and
 * checks the logged errors. A driver that is present marks a game that is running.
 */
#include "support/game_fixture.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "engine/host/application.h"
#include "engine/scene/log.h"
#include "engine/storage/calendar.h"
#include "engine/storage/files.h"

namespace tandril {

// The folder is declared before the options, so its path exists when they take it.
GameTest::GameTest() : options{.dataFolder = folder.Path() / "data", .seed = 1} {
    // Keeps the developer's own settings and the day on which the test runs out of it.
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    setenv("TANDRIL_CALENDAR", "04/03/2030 12:00:00", 1);
    Calendar::Simulate();
}

void GameTest::TearDown() {
    Quit();
    EXPECT_LE(Log::ErrorCount(), allowedErrors) << "the game logged errors";
}

void GameTest::Launch(int framesPerSecond) {
    tandril::Launch(options);
    driver.emplace(framesPerSecond, options.seed.value_or(1));
}

std::string GameTest::Run(std::string_view script) {
    std::istringstream lines{std::string(script)};
    std::string output;
    for (std::string line; std::getline(lines, line);) {
        try {
            // Before Launch the driver is empty, and value() throws here as well.
            output += driver.value().Execute(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("\"{}\": {}", line, error.what()));
        }
    }
    return output;
}

bool GameTest::RestartAndRun(std::string_view script) {
    Quit();
    // The drive program must stand beside the test's own binary.
    const auto drive = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
    const auto file = folder.Path() / "restart.drive";
    Files::WriteAtomically(file, fmt::format("{}\nexpect errors == 0\n", script));
    return std::system(
               fmt::format("'{}' --data-dir '{}' '{}'", drive.string(), options.dataFolder.string(), file.string())
                   .c_str()) == 0;
}

void GameTest::Quit() {
    // Lets TearDown follow RestartAndRun, which has already quit.
    if (!driver) return;
    Application::Shutdown();
    driver.reset();
}

}  // namespace tandril
