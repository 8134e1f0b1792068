#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/scene/ref.h"
#include "support/temp_folder.h"

namespace tandril {

/// A test of the whole program, in this process, on a new data folder and a fixed calendar. It fails if an error is
/// logged that it has not allowed. It owns what it subscribes to the events that outlive it, so that they leave with
/// it.
class GameTest : public testing::Test, public Tracked {
protected:
    GameTest();
    void TearDown() override;

    /// Starts the services and asks for the first scene. No frame has run yet, so a saved game can still be written
    /// into the preferences.
    void Launch(int framesPerSecond = 60);
    /// Carries out lines of the driver's language and returns what they print. A line that fails throws.
    std::string Run(std::string_view script);
    /// Quits the game and runs the script in a new process on the same data folder. True when every line passed.
    bool RestartAndRun(std::string_view script);
    void Quit();

    TempFolder folder;
    LaunchOptions options;
    std::optional<Driver> driver;
    int allowedErrors = 0;
};

}  // namespace tandril
