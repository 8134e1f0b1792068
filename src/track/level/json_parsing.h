#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/math.h"

namespace tandril {

class JsonNode;

// The encodings of the level documents. They do not depend on the locale.
namespace REUtility::JSONParsing {

// Each appends "key":value, without a comma. Texts, vectors and flags are quoted; numbers are bare.
void AppendKeyValueJSONPair(std::string_view key, std::string_view text, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, const char* text, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder);
void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder);

std::string QuotedText(std::string_view text);
std::string GeneralNumber(float value);  // at most seven significant digits
std::string TwoDecimals(float value);

std::string Vec3ToJSON(Vec3 value);  // with its quotation marks
// Without them; throws when any of the first three values between commas is not a finite number, and ignores what
// follows a third comma.
Vec3 JSONToVec3(std::string_view text);

// While one lives, on its thread, a value that the level readers would quietly take as some other (a number, vector or
// flag that cannot be read) is an error instead, so that a record can be checked with the very readers that will load
// it. Empty text still takes the reader's default, except in SafeParse, which tells an absent key from an empty one.
class StrictReading {
public:
    StrictReading() : wasOn_(std::exchange(on_, true)) {}
    ~StrictReading() { on_ = wasOn_; }
    StrictReading(const StrictReading&) = delete;
    StrictReading& operator=(const StrictReading&) = delete;

    static bool IsOn() { return on_; }
    // The fallback, or, while reading strictly, an error naming the text.
    template <typename Value>
    static Value Fallback(Value fallback, std::string_view text) {
        if (on_ && !text.empty()) Refuse(text);
        return fallback;
    }
    [[noreturn]] static void Refuse(std::string_view text);

private:
    static inline thread_local bool on_ = false;
    const bool wasOn_;
};

// The number in a value's text, or the fallback when it holds none.
float NumberOr(const JsonNode& value, float fallback);

// The default when the key is absent. An unreadable number is 0, an unreadable vector throws; reading strictly, an
// unreadable number or flag throws too, empty text included.
bool SafeParse(const JsonNode& node, std::string_view key, bool defaultValue);
int SafeParse(const JsonNode& node, std::string_view key, int defaultValue);
float SafeParse(const JsonNode& node, std::string_view key, float defaultValue);
Vec3 SafeParse(const JsonNode& node, std::string_view key, Vec3 defaultValue);

// Builds one object, member by member, with the commas between them.
class ObjectWriter {
public:
    template <typename Value>
    ObjectWriter& Member(std::string_view key, const Value& value) {
        Separate();
        AppendKeyValueJSONPair(key, value, text_);
        return *this;
    }

    // `encode` gives the finished text of an item; an item whose text is empty is left out.
    template <typename Items, typename Encode>
    ObjectWriter& Array(std::string_view key, const Items& items, Encode encode) {
        OpenArray(key);
        for (const auto& item : items) {
            AppendElement(std::invoke(encode, item));
        }
        text_ += ']';
        return *this;
    }

    std::string Text() const { return text_ + '}'; }

private:
    void Separate();
    void OpenArray(std::string_view key);
    void AppendElement(std::string_view element);

    std::string text_ = "{";
};

}  // namespace REUtility::JSONParsing

}  // namespace tandril
