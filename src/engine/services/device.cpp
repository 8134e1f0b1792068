/*
 * Answers questions about the machine from the system and the settings, unless a value has been
 * chosen in its place. Each chosen value wins until Reset clears them all.
 */
#include "engine/services/device.h"

#include <optional>

#include <unistd.h>

#include "engine/storage/settings.h"

namespace tandril::Device {
namespace {

std::optional<int> chosenMemory;
std::optional<std::string> chosenModel;
std::optional<NetworkReachability> chosenReachability;

}  // namespace

int SystemMemoryMegabytes() {
    // The product is taken before the shift, which turns bytes into megabytes: 2097152 pages of
    // 4096 bytes give 8192.
    return chosenMemory.value_or(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20));
}

std::string Model() {
    return chosenModel.value_or("Linux desktop");
}

NetworkReachability Reachability() {
    return chosenReachability.value_or(Settings::Current().online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                                  : NetworkReachability::NotReachable);
}

bool IsOnline() {
    // Goes through Reachability, so a chosen value decides this as well.
    return Reachability() != NetworkReachability::NotReachable;
}

void SetSystemMemoryMegabytes(int megabytes) {
    chosenMemory = megabytes;
}
void SetModel(std::string model) {
    chosenModel = std::move(model);
}
void SetReachability(NetworkReachability reachability) {
    chosenReachability = reachability;
}
void Reset() {
    chosenMemory.reset();
    chosenModel.reset();
    chosenReachability.reset();
}

}  // namespace tandril::Device
