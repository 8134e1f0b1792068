#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/storage/date_time.h"
#include "foundation/singleton.h"

namespace tandril {

// Schedules the notices that invite the player back, each time they leave the game and if they allow it. It is placed
// in the scene and outlives scene loads.
class NotificationsManager : public Singleton<NotificationsManager> {
public:
    // Each names one channel.
    enum class NotificationType { DailyWord, ComeBack, FreeChest, ChestReadyToOpen, ChestUnlocked, FreeCoins, Events };

    static void CancelNotifications();
    static void SetUpNotificationChannels();
    static int getSDKInt();
    // The text of a come-back notice, for choice 0 or 1.
    std::string CanHaveEmojis(int stringChoice) const;
    static void SetNotification(NotificationType type, int id, DateTime time, const std::string& title,
                                const std::string& text, Color colour);

    void OnAppFocus(bool hasFocus) override;

    bool canHaveEmojis = true;

protected:
    void Constructor() override;
};

}  // namespace tandril
