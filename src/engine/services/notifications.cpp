/*
 * Keeps channels and notices in two lists in memory and mirrors both to one JSON file. Start fills
 * the lists from the file, later calls edit memory and raise a shared flag, and Poll writes the
 * whole file when the flag is up. Stop makes a last Poll and then empties the lists.
 */
#include "engine/services/notifications.h"

#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace tandril::Notifications {
namespace {

constexpr const char* kFile = "notifications.json";

std::vector<NotificationChannel> channels;
std::vector<Notice> notices;
// A burst of changes is written once, with the next poll.
bool changed = false;

// The importance is saved as its number, Low 0, Default 1 and High 2, so reordering the
// enumerators would change what existing files mean.
JsonNode ToJson(const NotificationChannel& channel) {
    return JsonNode()
        .Set("id", channel.id)
        .Set("name", channel.name)
        .Set("description", channel.description)
        .Set("importance", static_cast<int>(channel.importance));
}

NotificationChannel ReadChannel(const JsonNode& node) {
    return {node["id"].Text(), node["name"].Text(), node["description"].Text(),
            static_cast<NotificationChannel::Importance>(node["importance"].AsInt())};
}

// The fire time is saved day first and in whole seconds, a form that DateTime::Parse reads back; a
// fraction of a second is lost.
JsonNode ToJson(const Notice& notice) {
    const Color& colour = notice.colour;
    return JsonNode()
        .Set("id", notice.id)
        .Set("channel", notice.channel)
        .Set("title", notice.title)
        .Set("text", notice.text)
        .Set("colour", JsonNode().Add(colour.r).Add(colour.g).Add(colour.b).Add(colour.a))
        .Set("small_icon", notice.smallIcon)
        .Set("big_text", notice.style == Notice::Style::BigText)
        .Set("fire_time", notice.fireTime.ToString());
}

// The colour is read by position, so its order must match ToJson. A fire time that does not parse
// becomes a default DateTime, and the notice is kept.
Notice ReadNotice(const JsonNode& node) {
    const JsonNode& colour = node["colour"];
    return {node["id"].AsInt(),
            node["channel"].Text(),
            node["title"].Text(),
            node["text"].Text(),
            {colour[0].AsFloat(), colour[1].AsFloat(), colour[2].AsFloat(), colour[3].AsFloat()},
            node["small_icon"].Text(),
            node["big_text"].AsBool() ? Notice::Style::BigText : Notice::Style::Plain,
            DateTime::Parse(node["fire_time"].Text()).value_or(DateTime())};
}

template <typename Record>
JsonNode ToJson(const std::vector<Record>& records) {
    JsonNode array = JsonNode::Array();
    for (const Record& record : records) array.Add(ToJson(record));
    return array;
}

// Erasing before adding keeps identifiers unique in the list. A replaced record moves to the end.
template <typename Record>
void Replace(std::vector<Record>& records, Record record) {
    std::erase_if(records, [&](const Record& other) { return other.id == record.id; });
    records.push_back(std::move(record));
    changed = true;
}

}  // namespace

const std::vector<NotificationChannel>& Channels() {
    return channels;
}
void RegisterChannel(NotificationChannel channel) {
    Replace(channels, std::move(channel));
}

const std::vector<Notice>& Scheduled() {
    return notices;
}
void Schedule(Notice notice) {
    Replace(notices, std::move(notice));
}

void CancelAll() {
    // Cancelling an empty list causes no write, and a change that already waits stays noted.
    changed = changed || !notices.empty();
    notices.clear();
}

void Start() {
    const JsonNode kept =
        JsonNode::TryParse(Files::Read(Files::DataFolder() / kFile).value_or("")).value_or(JsonNode());
    // Records are appended without Replace, so the flag stays down and loading alone does not
    // rewrite the file.
    for (const JsonNode& node : kept["channels"]) channels.push_back(ReadChannel(node));
    for (const JsonNode& node : kept["notices"]) notices.push_back(ReadNotice(node));
}

void Poll() {
    // The flag is cleared before anything else is checked, so after a failed write the next
    // attempt comes only with another change.
    if (!std::exchange(changed, false) || !Files::HasDataFolder()) return;
    try {
        Files::WriteAtomically(
            Files::DataFolder() / kFile,
            JsonNode().Set("channels", ToJson(channels)).Set("notices", ToJson(notices)).ToJson(true));
    } catch (const std::system_error& error) {
        Log::Warning("Notifications: {}", error.what());
    }
}

void Stop() {
    // Must come before the lists are cleared, or the last changes would be lost.
    Poll();
    channels.clear();
    notices.clear();
}

}  // namespace tandril::Notifications
