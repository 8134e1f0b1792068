#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/storage/json.h"

namespace tandril {

template <typename... Args>
class Event;

// The value is a text or a number.
struct AnalyticsParameter {
    std::string_view name;
    JsonNode value;
};

// Records what the player does, one JSON line an event, in analytics.jsonl in the data folder. Nothing leaves the
// machine.
namespace Analytics {

inline constexpr std::string_view kEventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view kParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr std::string_view kParameterValue = "value";

void LogEvent(std::string_view name);
void LogEvent(std::string_view name, std::string_view parameter, JsonNode value);
void LogEvent(std::string_view name, std::initializer_list<AnalyticsParameter> parameters);

// Raised with every record, {"event": ..., "params": {...}}, whether or not there is a data folder.
Event<const JsonNode&>& Logged();

}  // namespace Analytics
}  // namespace tandril
