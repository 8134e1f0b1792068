#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tandril {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One value of a JSON document, which owns the values inside it and keeps members in document order. Reading is
// lenient: what is absent reads as empty text and has no elements, so `root["a"]["b"].Text()` never fails.
class JsonNode {
public:
    enum class Kind { Absent, Null, Bool, Number, String, Array, Object };

    JsonNode() = default;
    JsonNode(bool value);
    JsonNode(int value);
    JsonNode(std::int64_t value);
    JsonNode(float value);
    JsonNode(double value);
    JsonNode(std::string value);
    JsonNode(std::string_view value);
    JsonNode(const char* value);
    static JsonNode Null();
    static JsonNode Array();
    static JsonNode Object();

    // Throws JsonError when the text is not JSON or is nested absurdly deep.
    static JsonNode Parse(std::string_view text);
    static std::optional<JsonNode> TryParse(std::string_view text);
    // The text as a JSON string, with its quotes.
    static std::string Quote(std::string_view text);

    Kind Type() const { return kind_; }
    bool Exists() const { return kind_ != Kind::Absent; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // A scalar's text, quoted or bare, as it was written. Empty for everything else, null included.
    const std::string& Text() const { return text_; }
    // The text read as a value, or the fallback when it is not one. AsInt drops a fraction.
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    bool AsBool(bool fallback = false) const;

    // Elements of an array, or member values of an object.
    int Count() const { return static_cast<int>(children_.size()); }
    std::vector<JsonNode>::const_iterator begin() const { return children_.begin(); }
    std::vector<JsonNode>::const_iterator end() const { return children_.end(); }
    const JsonNode& operator[](int index) const;
    const JsonNode& operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    // The name under which this value stands in its object.
    const std::string& Key() const { return key_; }

    // Both turn this node into a container of their kind if it is not one, and return it for chaining.
    JsonNode& Set(std::string_view key, JsonNode value);
    JsonNode& Add(JsonNode element);

    std::string ToJson(bool indented = false) const;

    bool operator==(const JsonNode& other) const;

private:
    friend class JsonBuilder;

    JsonNode(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}
    void Become(Kind container);
    void Write(std::string& out, bool indented, int depth) const;

    Kind kind_ = Kind::Absent;
    std::string key_;
    std::string text_;
    std::vector<JsonNode> children_;
};

}  // namespace tandril
