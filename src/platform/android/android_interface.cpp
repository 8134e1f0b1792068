/*
 * Forwards calls from the game to its Android activity through the Java bridge. Plain calls go by
 * name through CallMainActivityFunction, while the house advert calls first fetch a manager object
 * from the activity and then call that.
 */
#include "platform/android/android_interface.h"

#include "engine/storage/settings.h"

namespace tandril {

const std::string& BVAndroidInterface::activityID() {
    return Settings::Current().activityClass;
}
const std::string& BVAndroidInterface::AndroidPackageName() {
    return Settings::Current().activityPackage;
}

// Asked for on each call and not cached, since Android can destroy and recreate an activity while
// the process lives on.
JavaObjectPtr BVAndroidInterface::GetMainActivity() {
    return JavaBridge::CurrentActivity();
}

// The name is looked up at run time, so a misspelt or renamed Java method is not noticed when this
// code is built.
JavaValue BVAndroidInterface::CallMainActivityFunction(std::string_view functionName, const JavaArguments& parameters) {
    return GetMainActivity()->Call(functionName, parameters);
}

bool BVAndroidInterface::isOnline() {
    return JavaCast<bool>(CallMainActivityFunction("isOnline"));
}
bool BVAndroidInterface::IsAndroid4p3() {
    return JavaCast<bool>(CallMainActivityFunction("isAndroidFourPointThree"));
}

void BVAndroidInterface::RateGame(const std::string& name, const std::string& package) {
    CallMainActivityFunction("showRate", {name, package});
}

// The calls below run this first, so they work on the manager of the current activity and not on
// an earlier one.
void BVAndroidInterface::HouseAds::CheckManagerLoaded() {
    houseAdManager = GetMainActivity()->CallForObject("getHouseAdManager");
}

void BVAndroidInterface::HouseAds::ShowMoreGamesInMarketPlace() {
    CheckManagerLoaded();
    houseAdManager->Call("showMoreGamesInMarketPlace");
}

void BVAndroidInterface::HouseAds::ShowAppLinkInMarketPlace(const std::string& packageName) {
    CheckManagerLoaded();
    houseAdManager->Call("showAppLinkInMarketPlace", {packageName});
}

void BVAndroidInterface::HouseAds::ShowAppLinkInMarketPlaceWithReferral(const std::string& packageName,
                                                                        const std::string& referralAppName,
                                                                        const std::string& adSlotName) {
    CheckManagerLoaded();
    // All three arguments are strings matched by position, so a swapped pair would go unnoticed by
    // the compiler.
    houseAdManager->Call("showAppLinkInMarketPlaceWithReferral", {packageName, referralAppName, adSlotName});
}

void BVAndroidInterface::PushNotifications::Initialize() {
    CallMainActivityFunction("pushNotificationsInitialize");
}

}  // namespace tandril
