#pragma once

#include <string>

namespace tandril {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// What the game may ask about the machine it runs on and the package it came
// in.
namespace Device {

inline constexpr const char *kPackageIdentifier = "com.moskel.tandrilrun";
inline constexpr const char *kAppVersion = "1.0.0";

int SystemMemoryMegabytes();
std::string Model();

// A local network while the setting `online` is true, otherwise not reachable.
NetworkReachability Reachability();
bool IsOnline();

// For tests.
void SetSystemMemoryMegabytes(int megabytes);
void SetModel(std::string model);
void SetReachability(NetworkReachability reachability);

} // namespace Device
} // namespace tandril
