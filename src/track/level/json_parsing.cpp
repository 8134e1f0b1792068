#include "track/level/json_parsing.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/culture.h"
#include "engine/storage/json.h"

namespace tandril::REUtility::JSONParsing {

namespace {

void AppendPair(std::string_view key, std::string_view encodedValue, std::string& builder) {
    builder += QuotedText(key);
    builder += ':';
    builder += encodedValue;
}

}  // namespace

void AppendKeyValueJSONPair(std::string_view key, std::string_view text, std::string& builder) {
    AppendPair(key, QuotedText(text), builder);
}

void AppendKeyValueJSONPair(std::string_view key, const char* text, std::string& builder) {
    AppendPair(key, QuotedText(text ? text : ""), builder);
}

void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder) {
    AppendPair(key, std::to_string(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder) {
    AppendPair(key, GeneralNumber(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder) {
    AppendPair(key, Vec3ToJSON(value), builder);
}

void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder) {
    AppendPair(key, QuotedText(Culture::FlagText(value)), builder);
}

std::string QuotedText(std::string_view text) {
    return JsonNode::Quote(text);
}

std::string GeneralNumber(float value) {
    // Written bare, "INF" or "NAN" would leave the whole document unreadable.
    if (value == 0.0f || !std::isfinite(value)) {
        return "0";
    }
    return fmt::format("{:.7G}", value);
}

std::string TwoDecimals(float value) {
    return Culture::Fixed(std::isfinite(value) ? value : 0.0f, 2);
}

std::string Vec3ToJSON(Vec3 value) {
    return fmt::format("\"{},{},{}\"", TwoDecimals(value.x), TwoDecimals(value.y), TwoDecimals(value.z));
}

Vec3 JSONToVec3(std::string_view text) {
    Vec3 vector = kZero;
    std::string_view rest = text;
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t comma = rest.find(',');
        const auto number = Culture::ParseFloat(rest.substr(0, comma));
        if (!number) {
            throw std::runtime_error(fmt::format("\"{}\" is not a vector", text));
        }
        vector[axis] = *number;
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return vector;
}

void StrictReading::Refuse(std::string_view text) {
    throw std::runtime_error(fmt::format("\"{}\" cannot be read", text));
}

float NumberOr(const JsonNode& value, float fallback) {
    const std::string& text = value.Text();
    const std::optional<float> number = Culture::ParseFloat(text);
    return number ? *number : StrictReading::Fallback(fallback, text);
}

namespace {

// What a key that is there, but holds no value of its kind, reads as. Reading strictly it is an error, empty text or
// null included: that is not the absent key of an older record, which takes the default, and the game's loaders may
// take it as another value than this.
template <typename Value>
Value Unreadable(Value fallback, std::string_view text) {
    if (StrictReading::IsOn()) StrictReading::Refuse(text);
    return fallback;
}

}  // namespace

bool SafeParse(const JsonNode& node, std::string_view key, bool defaultValue) {
    if (!node.Has(key)) return defaultValue;
    const std::string& text = node[key].Text();
    const std::optional<bool> flag = Culture::ParseBool(text);
    return flag ? *flag : Unreadable(!text.empty(), text);
}

int SafeParse(const JsonNode& node, std::string_view key, int defaultValue) {
    if (!node.Has(key)) return defaultValue;
    const std::string& text = node[key].Text();
    const std::optional<int> number = Culture::ParseInt(text);
    return number ? *number : Unreadable(0, text);
}

float SafeParse(const JsonNode& node, std::string_view key, float defaultValue) {
    if (!node.Has(key)) return defaultValue;
    const std::string& text = node[key].Text();
    const std::optional<float> number = Culture::ParseFloat(text);
    return number ? *number : Unreadable(0.0f, text);
}

Vec3 SafeParse(const JsonNode& node, std::string_view key, Vec3 defaultValue) {
    return node.Has(key) ? JSONToVec3(node[key].Text()) : defaultValue;
}

void ObjectWriter::Separate() {
    if (text_.back() != '{' && text_.back() != '[') {
        text_ += ',';
    }
}

void ObjectWriter::OpenArray(std::string_view key) {
    Separate();
    AppendPair(key, "[", text_);
}

void ObjectWriter::AppendElement(std::string_view element) {
    if (!element.empty()) {
        Separate();
        text_ += element;
    }
}

}  // namespace tandril::REUtility::JSONParsing
