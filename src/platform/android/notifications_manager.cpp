/*
 * Prepares the notification channels at start and schedules a run of come-back notices when the
 * player leaves. Constructor clears what is still pending, registers the channels and decides on
 * emojis; OnAppFocus later builds on that. Each notice passes through SetNotification, which picks
 * its channel by type.
 */
#include "platform/android/notifications_manager.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/services/java_bridge.h"
#include "engine/services/notifications.h"
#include "engine/storage/calendar.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

// By NotificationType.
constexpr const char* kChannelNames[] = {"DailyWord",     "ComeBack",  "FreeChest", "ChestReadyToOpen",
                                         "ChestUnlocked", "FreeCoins", "Events"};

constexpr const char* kComeBackTexts[] = {"Come back and run with your Tandril!", "Tandril needs your help! Play now!"};
constexpr const char* kHeroEmoji = "\U0001F9B8";
constexpr const char* kRunnerEmoji = "\U0001F3C3";
constexpr int kLastApiLevelWithoutEmojis = 22;

constexpr int kComeBackDays = 4;
constexpr int kFirstComeBackId = 4;
constexpr TimeSpan kComeBackTime{8, 45, 0};

}  // namespace

void NotificationsManager::Constructor() {
    Object().KeepAcrossLoads();
    CancelNotifications();
    SetUpNotificationChannels();
    if (getSDKInt() <= kLastApiLevelWithoutEmojis) canHaveEmojis = false;
}

void NotificationsManager::CancelNotifications() {
    Notifications::CancelAll();
}

void NotificationsManager::SetUpNotificationChannels() {
    for (const char* name : kChannelNames) {
        // Channels that already exist are skipped by id. The one name serves as id, title and
        // description.
        if (std::ranges::count(Notifications::Channels(), name, &NotificationChannel::id) > 0) continue;
        Notifications::RegisterChannel({name, name, name, NotificationChannel::Importance::High});
    }
}

int NotificationsManager::getSDKInt() {
    // The dollar sign is Java's binary name for a nested class: VERSION inside Build.
    return JavaCast<int>(JavaBridge::FindClass("android.os.Build$VERSION")->Get("SDK_INT"));
}

std::string NotificationsManager::CanHaveEmojis(int stringChoice) const {
    // Any choice other than 0 takes the second text, so the index stays in range.
    const char* text = kComeBackTexts[stringChoice == 0 ? 0 : 1];
    return canHaveEmojis ? fmt::format("{} {} {}", kHeroEmoji, text, kRunnerEmoji) : text;
}

void NotificationsManager::SetNotification(NotificationType type, int id, DateTime time, const std::string& title,
                                           const std::string& text, Color colour) {
    // The type's number indexes kChannelNames, so both must keep the same order: ComeBack is 1 and
    // finds "ComeBack".
    Notifications::Schedule({id, kChannelNames[static_cast<int>(type)], title, text, colour, "notif_icon_sml",
                             Notice::Style::BigText, time});
}

void NotificationsManager::OnAppFocus(bool hasFocus) {
    if (hasFocus || !PlayerData::GetBoolSecure("Notifications")) return;
    // Clears the last batch first, so that leaving the game repeatedly does not pile up notices.
    CancelNotifications();
    const std::string text = CanHaveEmojis(Random::Range(0, 2));
    // Leaving at any hour on Monday gives notices at 8:45 from Tuesday to Friday, with ids 4 to 7.
    // The text is drawn once, so all four share it.
    const DateTime tomorrowMorning = Calendar::Today().AddDays(1) + kComeBackTime;
    for (int day = 0; day < kComeBackDays; ++day) {
        SetNotification(NotificationType::ComeBack, kFirstComeBackId + day, tomorrowMorning.AddDays(day), "Rumbleo",
                        text, Rgb(0xFF4444));
    }
}

}  // namespace tandril
