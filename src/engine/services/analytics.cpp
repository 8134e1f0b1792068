/*
 * Turns each event into a JSON record, appends it as a line to a file in the data folder if there
 * is one, and then raises it to listeners. The shorter overloads of LogEvent all end in the one
 * that takes a list.
 */
#include "engine/services/analytics.h"

#include "engine/scene/event.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"

namespace tandril::Analytics {
namespace {

// A full file becomes the one older file, so the two never hold more than twice this.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

void Write(const JsonNode& record) {
    const std::filesystem::path file = Files::DataFolder() / "analytics.jsonl";
    std::error_code error;
    // A file that does not exist yet sets the error, which skips the rename. If the rename itself
    // fails, its error is dropped and the record goes into the current file.
    if (const auto size = std::filesystem::file_size(file, error); !error && size >= kMaxFileBytes) {
        std::filesystem::rename(file, Files::DataFolder() / "analytics.1.jsonl", error);
    }
    try {
        Files::Append(file, record.ToJson() + '\n');
    } catch (const std::system_error& failure) {
        // A failed write costs only the line in the file: the game goes on and listeners still get
        // the record.
        Log::Warning("Analytics: {}", failure.what());
    }
}

}  // namespace

void LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void LogEvent(std::string_view name, std::string_view parameter, JsonNode value) {
    LogEvent(name, {AnalyticsParameter{parameter, std::move(value)}});
}

void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters) {
    JsonNode params = JsonNode::Object();
    for (const AnalyticsParameter& parameter : parameters) params.Set(parameter.name, parameter.value);
    JsonNode record;
    record.Set("event", name).Set("params", std::move(params));
    if (Files::HasDataFolder()) Write(record);
    Logged().Raise(record);
}

Event<const JsonNode&>& Logged() {
    static Event<const JsonNode&> event;
    return event;
}

}  // namespace tandril::Analytics
