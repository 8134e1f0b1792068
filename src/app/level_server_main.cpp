/*
 * Runs the level server until SIGINT or SIGTERM arrives. The main thread only starts the server,
 * prints its address and waits; a failure to start is reported on stderr with exit code 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "editor/server/level_server.h"
#include "engine/storage/settings.h"

int main(int argc, char** argv) {
    using namespace tandril;

    LevelServer::Options options{.token = Settings::LevelToken()};
    CLI::App commandLine{"Serves Tandril Run's level documents to editors that know TANDRIL_LEVEL_TOKEN."};
    commandLine.add_option("--levels", options.levelsFolder, "The folder of the level documents")
        ->type_name("DIR")
        ->required();
    commandLine.add_option("--port", options.port, "Any free one when left out")->check(CLI::Range(0, 65535));
    commandLine.add_option("--bind", options.bindAddress, "Loopback when left out")->type_name("ADDRESS");
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before the server starts its threads, so that only the wait below receives them.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    try {
        const LevelServer server(options);
        std::printf("%s\n", server.Address().c_str());
        // Output to a pipe is buffered, so without the flush a program that reads the address
        // would wait for it.
        std::fflush(stdout);
        int received = 0;
        // The signal is taken here instead of ending the process, so the server is still destroyed
        // in the ordinary way.
        sigwait(&quitSignals, &received);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tandril-level-server: %s\n", error.what());
        return 1;
    }
    return 0;
}
