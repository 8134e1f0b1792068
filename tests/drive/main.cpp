/*
 * Launches the game without a window and feeds it a script, from a file or standard input, until a
 * line fails or the input ends. The exit code is 0 when all lines passed and 1 when a line failed
 * or the launch threw.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "drive/driver.h"
#include "engine/host/application.h"
#include "engine/storage/calendar.h"

namespace {

bool RunScript(tandril::Driver& driver, std::istream& script) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            // Flushed after each line, so a program that writes the script step by step can read
            // each answer before sending the next line.
            std::cout << driver.Execute(line) << std::flush;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "drive: line %d, \"%s\": %s\n", number, line.c_str(), error.what());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tandril;

    // A fixed default seed makes runs repeatable unless the command line gives another.
    LaunchOptions options{.seed = 1};
    int framesPerSecond = 60;
    std::string scriptFile;
    CLI::App commandLine{"Runs Tandril Run from a script, without a window."};
    AddLaunchOptions(commandLine, options);
    commandLine.add_option("--fps", framesPerSecond, "Frames in a simulated second")->check(CLI::Range(1, 1000));
    commandLine.add_option("SCRIPT", scriptFile, "The script; standard input without one")->check(CLI::ExistingFile);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Comes before the launch, so that startup code already meets the simulated calendar.
        Calendar::Simulate();
        Launch(options);
        Driver driver(framesPerSecond, options.seed.value_or(1));
        driver.Frame();
        // Without a script name this stream fails to open, which does no harm because standard
        // input is read instead.
        std::ifstream file(scriptFile);
        const bool passed = RunScript(driver, scriptFile.empty() ? std::cin : file);
        Application::Shutdown();
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return 1;
    }
}
