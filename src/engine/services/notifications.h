#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/storage/date_time.h"

namespace tandril {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notice {
    enum class Style { Plain, BigText };

    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    Color colour;
    std::string smallIcon;
    Style style = Style::Plain;
    DateTime fireTime;
};

// The game's notification channels and scheduled notices, kept in notifications.json in the data folder.
namespace Notifications {

const std::vector<NotificationChannel>& Channels();
void RegisterChannel(NotificationChannel channel);

const std::vector<Notice>& Scheduled();
// Replaces the notice of the same identifier.
void Schedule(Notice notice);
void CancelAll();

// For `Services`.
void Start();
void Poll();
void Stop();

}  // namespace Notifications
}  // namespace tandril
