/*
 * Tells whether an app is installed by asking Android for its launch intent.
 */
#include "platform/android/installed_packages.h"

#include "engine/services/java_bridge.h"

namespace tandril {

bool MKCheckInstalledPackages::CheckInstalledPackage(const std::string& bundleID) {
    const JavaObjectPtr packageManager = JavaBridge::CurrentActivity()->CallForObject("getPackageManager");
    try {
        // Android gives null for a package that is absent or has nothing to launch; a failed call
        // also counts as not installed.
        return JavaCast<JavaObjectPtr>(packageManager->Call("getLaunchIntentForPackage", {bundleID})) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tandril
