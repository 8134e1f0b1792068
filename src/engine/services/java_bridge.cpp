/*
 * Imitates the Java side of an Android device with plain objects that hold named fields and
 * methods. FindClass is the way in: it returns a defined class or builds one of two known ones,
 * and from the player class a caller reaches the activity and, through its methods, the vibrator,
 * package and advert managers. Their methods end in the host's rumble, in Addresses, Device and
 * Settings, or in the log. Unknown names throw a JavaError.
 */
#include "engine/services/java_bridge.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/log.h"
#include "engine/services/addresses.h"
#include "engine/services/device.h"
#include "engine/storage/settings.h"

namespace tandril {
namespace {

// Android 4.3.
constexpr int kJellyBeanApiLevel = 18;

// The transparent comparison lets FindClass search by string_view without building a string.
std::map<std::string, JavaObjectPtr, std::less<>> definedClasses;
std::function<void(std::int64_t)> hostRumble;

JavaObjectPtr Share(JavaObject object) {
    return std::make_shared<const JavaObject>(std::move(object));
}

template <typename T>
T Argument(const JavaArguments& arguments, std::size_t index) {
    // A missing argument is cast from an empty JavaValue, so a short argument list never reads
    // past its end.
    return JavaCast<T>(index < arguments.size() ? arguments[index] : JavaValue());
}

JavaValue Rumble(std::int64_t milliseconds) {
    if (hostRumble) hostRumble(milliseconds);
    return {};
}

JavaValue Open(const std::string& address) {
    Addresses::Open(address);
    return {};
}

JavaObjectPtr VibratorService() {
    JavaObject vibrator{"android.os.Vibrator"};
    vibrator.methods["vibrate"] = [](const JavaArguments& args) { return Rumble(Argument<std::int64_t>(args, 0)); };
    // Cancelling reaches the host as a rumble of 0 milliseconds, so the host's function has to
    // take 0 as stop.
    vibrator.methods["cancel"] = [](const JavaArguments&) { return Rumble(0); };
    return Share(std::move(vibrator));
}

JavaObjectPtr PackageManager() {
    JavaObject manager{"android.content.pm.PackageManager"};
    manager.methods["getLaunchIntentForPackage"] = [](const JavaArguments& args) {
        const bool installed =
            std::ranges::count(Settings::Current().installedPackages, Argument<std::string>(args, 0));
        // A package that is not in the settings gives a null object and no error, so a caller can
        // test for an installed game. The intent itself has neither fields nor methods.
        return installed ? Share({"android.content.Intent"}) : nullptr;
    };
    return Share(std::move(manager));
}

JavaObjectPtr HouseAdManager() {
    JavaObject manager{Settings::Current().activityPackage + ".HouseAdManager"};
    manager.methods["showMoreGamesInMarketPlace"] = [](const JavaArguments&) {
        return Open(Addresses::PublisherPage("/"));
    };
    // Both names share one function, which reads the first argument alone; a referral passed after
    // it is ignored.
    manager.methods["showAppLinkInMarketPlace"] = manager.methods["showAppLinkInMarketPlaceWithReferral"] =
        [](const JavaArguments& args) { return Open(Addresses::MarketPage(Argument<std::string>(args, 0))); };
    return Share(std::move(manager));
}

JavaObjectPtr Activity() {
    // The two settings are joined with nothing between them, so any dot has to be part of one of
    // them.
    JavaObject activity{Settings::Current().activityPackage + Settings::Current().activityClass};
    auto& methods = activity.methods;
    methods["getSystemService"] = [](const JavaArguments& args) {
        // Other services come back as null, which CallForObject turns into a JavaError and Call
        // passes on.
        return Argument<std::string>(args, 0) == "vibrator" ? VibratorService() : nullptr;
    };
    methods["getPackageManager"] = [](const JavaArguments&) { return PackageManager(); };
    methods["getHouseAdManager"] = [](const JavaArguments&) { return HouseAdManager(); };
    methods["isOnline"] = [](const JavaArguments&) { return Device::IsOnline(); };
    methods["isAndroidFourPointThree"] = [](const JavaArguments&) {
        // True for this level exactly: 17 and 19 both give false.
        return Settings::Current().apiLevel == kJellyBeanApiLevel;
    };
    methods["showRate"] = [](const JavaArguments& args) {
        // The package is the second argument; the first is not read.
        return Open(Addresses::MarketPage(Argument<std::string>(args, 1)));
    };
    methods["pushNotificationsInitialize"] = [](const JavaArguments&) {
        Log::Info("JavaBridge: this machine has no push notifications");
        return JavaValue();
    };
    return Share(std::move(activity));
}

}  // namespace

JavaValue JavaObject::Get(std::string_view field) const {
    const auto found = fields.find(field);
    if (found == fields.end()) throw JavaError(fmt::format("{} has no field {}", className, field));
    return found->second;
}

JavaValue JavaObject::Call(std::string_view method, const JavaArguments& arguments) const {
    const auto found = methods.find(method);
    if (found == methods.end()) throw JavaError(fmt::format("{} has no method {}", className, method));
    return found->second(arguments);
}

JavaObjectPtr JavaObject::CallForObject(std::string_view method, const JavaArguments& arguments) const {
    // The null check lets callers chain calls on the result without testing it themselves.
    JavaObjectPtr result = JavaCast<JavaObjectPtr>(Call(method, arguments));
    if (!result) throw JavaError(fmt::format("{}.{} gave no object", className, method));
    return result;
}

JavaObjectPtr JavaBridge::FindClass(std::string_view name) {
    // Defined classes are searched first, so a definition can stand in for the player or version
    // class below.
    if (const auto defined = definedClasses.find(name); defined != definedClasses.end()) return defined->second;
    // The activity is built anew at each lookup, so its class name follows the current settings,
    // and two lookups give different objects.
    if (name == kPlayerClass) return Share({std::string(name), {{"currentActivity", Activity()}}});
    if (name == "android.os.Build$VERSION") {
        return Share({std::string(name), {{"SDK_INT", Settings::Current().apiLevel}}});
    }
    throw JavaError(fmt::format("There is no Java class {}", name));
}

JavaObjectPtr JavaBridge::CurrentActivity() {
    JavaObjectPtr activity = JavaCast<JavaObjectPtr>(FindClass(kPlayerClass)->Get("currentActivity"));
    // Can happen when the player class has been replaced through DefineClass by one whose field
    // holds null.
    if (!activity) throw JavaError("No activity is running");
    return activity;
}

void JavaBridge::DefineClass(JavaObject javaClass) {
    const JavaObjectPtr shared = Share(std::move(javaClass));
    // The name is read from the shared object, since the argument has been moved from. A second
    // definition under the same name replaces the first, while holders of the old one keep it.
    definedClasses[shared->className] = shared;
}

void JavaBridge::SetRumble(std::function<void(std::int64_t)> rumble) {
    hostRumble = std::move(rumble);
}

}  // namespace tandril
