#pragma once

#include <string>

namespace tandril {

struct MKCheckInstalledPackages {
    // The sibling game that unlocks a character.
    static constexpr const char* kFerrowinPackage = "com.moskel.ferrowin";

    static bool CheckInstalledPackage(const std::string& bundleID);
};

}  // namespace tandril
