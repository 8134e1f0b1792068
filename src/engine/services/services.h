#pragma once

#include <filesystem>
#include <functional>

namespace tandril {

struct Settings;

// Starts, drives and stops storage, the network and every service. The application owns their lifetime; without Start
// they all work in memory alone.
namespace Services {

// Throws std::runtime_error when the folder cannot be made or another copy of the game is using it.
void Start(const Settings& settings, const std::filesystem::path& dataFolder);
// Once a frame, also while the game is suspended, with the real time that has passed. Every callback of a service runs
// from here.
void Poll(float realSeconds);
// Runs the callback in the next Poll.
void Post(std::function<void()> callback);
// Flushes the preferences and returns every service to its state before Start.
void Stop();

}  // namespace Services
}  // namespace tandril
