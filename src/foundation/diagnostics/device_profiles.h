#pragma once

#include <string_view>

/// What is known about a few device models, looked up by the model text that the device reports.
namespace tandril::DeviceProfiles {

struct Device {
    std::string_view Name;
    float DPI;
    bool IsDeviceHighEnd;
    bool ThrottleLowFrameRate;
};

inline constexpr Device Profiles[] = {
    {"Macmini5,1", 0, true, false},
    {"asus Nexus 7", 75, true, false},
    {"Sony Ericsson ST25i", 282.622f, false, false},
    {"samsung GT-I9000", 235.3703f, false, false},
    {"motorola MotoA953", 144, false, true},
    {"samsung GT-I9300", 200, true, false},
    {"samsung GT-I9100", 300, true, false},
};

/// The screen's own report for a model that is not listed.
float GetDeviceDPI();
bool IsCurrentDeviceHighEnd();
bool IsCurrentDeviceRequiringFPSThrottle();

}  // namespace tandril::DeviceProfiles
