/*
 * Gives the game static entry points into its activity, so callers need no instance. The nested
 * structs group the calls by feature, and the only state is the house advert handle.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/services/java_bridge.h"

namespace tandril {

// The methods of the game's own Android activity.
struct BVAndroidInterface {
    static const std::string& activityID();
    static const std::string& AndroidPackageName();

    static JavaObjectPtr GetMainActivity();
    // Returns the raw Java value; callers that need a C++ type convert it with JavaCast, as
    // isOnline does.
    static JavaValue CallMainActivityFunction(std::string_view functionName, const JavaArguments& parameters = {});

    static bool isOnline();
    static void RateGame(const std::string& name, const std::string& package);
    static bool IsAndroid4p3();

    struct HouseAds {
        static void CheckManagerLoaded();
        static void ShowMoreGamesInMarketPlace();
        static void ShowAppLinkInMarketPlace(const std::string& packageName);
        static void ShowAppLinkInMarketPlaceWithReferral(const std::string& packageName,
                                                         const std::string& referralAppName,
                                                         const std::string& adSlotName);

        // Null until CheckManagerLoaded has run. Being inline, it is one handle shared by all
        // source files.
        static inline JavaObjectPtr houseAdManager;
    };

    struct PushNotifications {
        static void Initialize();
    };
};

}  // namespace tandril
