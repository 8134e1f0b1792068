/*
 * Answers each question by looking up the reported model in the table again, with nothing kept
 * between calls.
 */
#include "foundation/diagnostics/device_profiles.h"

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/services/device.h"

namespace tandril::DeviceProfiles {
namespace {

Device CurrentProfile() {
    const auto found = std::ranges::find(Profiles, tandril::Device::Model(), &Device::Name);
    // The name must match exactly. An unlisted model counts as neither high end nor in need of
    // throttling.
    return found != std::end(Profiles) ? *found : Device{"", Screen::Dpi(), false, false};
}

}  // namespace

float GetDeviceDPI() {
    return CurrentProfile().DPI;
}

bool IsCurrentDeviceHighEnd() {
    return CurrentProfile().IsDeviceHighEnd;
}

bool IsCurrentDeviceRequiringFPSThrottle() {
    return CurrentProfile().ThrottleLowFrameRate;
}

}  // namespace tandril::DeviceProfiles
