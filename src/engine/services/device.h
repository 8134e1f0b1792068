#pragma once

#include <string>

namespace tandril {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game may ask about the machine it runs on.
namespace Device {

int SystemMemoryMegabytes();
std::string Model();

// A local network while the setting `online` is true, otherwise not reachable.
NetworkReachability Reachability();
bool IsOnline();

// For tests.
void SetSystemMemoryMegabytes(int megabytes);
void SetModel(std::string model);
void SetReachability(NetworkReachability reachability);
// Goes back to what the machine says.
void Reset();

}  // namespace Device
}  // namespace tandril
