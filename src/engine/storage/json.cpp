/*
 * Turns JSON text into a tree of JsonNode values and back. Parsing feeds the events of nlohmann's
 * parser to a JsonBuilder, which keeps the containers still open on a stack and moves each
 * finished one into its parent. Scalars are held as text and converted when an As method asks,
 * while a lookup that finds nothing leads to one shared absent node. Writing walks the tree
 * recursively.
 */
#include "engine/storage/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/culture.h"

namespace tandril {
namespace {

// Far beyond any document of ours, and far short of what would exhaust the stack when a tree is copied or destroyed.
constexpr std::size_t kMaxDepth = 64;

// One lasting node, since operator[] returns a reference; having no children itself, it lets
// lookups chain on.
const JsonNode& AbsentNode() {
    static const JsonNode absent;
    return absent;
}

}  // namespace

// Grows a tree of nodes from the parser's events, which is how each number keeps the text it was written with.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    JsonNode root;

    bool null() override { return Add(JsonNode::Null()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return AddNumber(std::to_string(value)); }
    // The parser's own text is kept, not the double, so 0.10 stays "0.10". Whole numbers too large
    // for 64 bits arrive here as well.
    bool number_float(number_float_t, const string_t& text) override { return AddNumber(text); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(JsonNode::Object()); }
    bool start_array(std::size_t) override { return Open(JsonNode::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }

    // Throws instead of returning false, so Parse never hands out a half-built tree.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw JsonError("The text is not JSON (at byte " + std::to_string(position) + ")");
    }

private:
    bool AddNumber(std::string text) { return Add(JsonNode(JsonNode::Kind::Number, std::move(text))); }

    // Places a finished value at the root when no container is open, else as the last child of the
    // innermost one. Taking the key also empties it, so array elements carry none.
    bool Add(JsonNode node) {
        node.key_ = std::exchange(key_, {});
        (open_.empty() ? root : open_.back().children_.emplace_back()) = std::move(node);
        return true;
    }

    bool Open(JsonNode container) {
        if (open_.size() == kMaxDepth) throw JsonError("The JSON text is nested too deeply");
        container.key_ = std::exchange(key_, {});
        open_.push_back(std::move(container));
        return true;
    }

    // The container held its own key while its children used key_, so the key is put back before
    // Add. In {"a":[1]}, "a" moves into the array at '[', 1 gets no key, and at ']' the array
    // joins the object as "a".
    bool Close() {
        JsonNode container = std::move(open_.back());
        open_.pop_back();
        key_ = std::move(container.key_);
        return Add(std::move(container));
    }

    std::vector<JsonNode> open_;
    std::string key_;
};

JsonNode::JsonNode(bool value) : JsonNode(Kind::Bool, value ? "true" : "false") {}
JsonNode::JsonNode(int value) : JsonNode(Kind::Number, std::to_string(value)) {}
JsonNode::JsonNode(std::int64_t value) : JsonNode(Kind::Number, std::to_string(value)) {}
// JSON has no number for infinity or NaN, so those travel as texts.
JsonNode::JsonNode(float value) : JsonNode(std::isfinite(value) ? Kind::Number : Kind::String, Culture::Text(value)) {}
JsonNode::JsonNode(double value) : JsonNode(std::isfinite(value) ? Kind::Number : Kind::String, Culture::Text(value)) {}
JsonNode::JsonNode(std::string value) : JsonNode(Kind::String, std::move(value)) {}
JsonNode::JsonNode(std::string_view value) : JsonNode(Kind::String, std::string(value)) {}
// Without this overload a string literal would convert to bool rather than to a string.
JsonNode::JsonNode(const char* value) : JsonNode(Kind::String, value) {}
JsonNode JsonNode::Null() {
    return {Kind::Null, ""};
}
JsonNode JsonNode::Array() {
    return {Kind::Array, ""};
}
JsonNode JsonNode::Object() {
    return {Kind::Object, ""};
}

JsonNode JsonNode::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::optional<JsonNode> JsonNode::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Bytes that are not valid UTF-8 become the replacement character, where the default handler would
// throw. Valid non-ASCII characters stay unescaped.
std::string JsonNode::Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The range is checked before the cast, which is undefined for a double outside int: "3.7" gives
// 3, while "3000000000" gives the fallback. The kind is not asked, so a string "12" reads like the
// number 12.
int JsonNode::AsInt(int fallback) const {
    const std::optional<double> value = Culture::ParseDouble(text_);
    const bool fits = value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(*value) : fallback;
}

float JsonNode::AsFloat(float fallback) const {
    return Culture::ParseFloat(text_).value_or(fallback);
}
double JsonNode::AsDouble(double fallback) const {
    return Culture::ParseDouble(text_).value_or(fallback);
}
bool JsonNode::AsBool(bool fallback) const {
    return Culture::ParseBool(text_).value_or(fallback);
}

const JsonNode& JsonNode::operator[](int index) const {
    return index >= 0 && index < Count() ? children_[index] : AbsentNode();
}

const JsonNode& JsonNode::operator[](std::string_view key) const {
    if (!IsObject()) return AbsentNode();
    // Of a repeated key the last one counts.
    const auto found = std::ranges::find(children_.rbegin(), children_.rend(), key, &JsonNode::key_);
    return found == children_.rend() ? AbsentNode() : *found;
}

JsonNode& JsonNode::Set(std::string_view key, JsonNode value) {
    Become(Kind::Object);
    value.key_ = key;
    // Replaces the same member that operator[] would find, in its old place; a new key goes to the
    // end.
    const auto found = std::ranges::find(children_.rbegin(), children_.rend(), key, &JsonNode::key_);
    (found == children_.rend() ? children_.emplace_back() : *found) = std::move(value);
    return *this;
}

JsonNode& JsonNode::Add(JsonNode element) {
    Become(Kind::Array);
    element.key_.clear();
    children_.push_back(std::move(element));
    return *this;
}

// A node already of this kind keeps its children; any other starts empty, without leftover text
// that operator== would compare.
void JsonNode::Become(Kind container) {
    if (std::exchange(kind_, container) == container) return;
    text_.clear();
    children_.clear();
}

std::string JsonNode::ToJson(bool indented) const {
    std::string out;
    Write(out, indented, 0);
    return out;
}

void JsonNode::Write(std::string& out, bool indented, int depth) const {
    if (!IsArray() && !IsObject()) {
        // Null and absent nodes have no text, so both are written as null; numbers and booleans go
        // out as held.
        out += IsString() ? Quote(text_) : text_.empty() ? "null" : text_;
        return;
    }
    const auto newLine = [&](int level) {
        if (indented) out.append("\n").append(static_cast<std::size_t>(level) * 4, ' ');
    };
    out += IsArray() ? '[' : '{';
    for (const JsonNode& child : children_) {
        if (&child != &children_.front()) out += ',';
        newLine(depth + 1);
        if (IsObject()) out += Quote(child.key_) + (indented ? ": " : ":");
        child.Write(out, indented, depth + 1);
    }
    if (!children_.empty()) newLine(depth);
    out += IsArray() ? ']' : '}';
}

// Compares texts and order, so 1 differs from 1.0, and {"a":1,"b":2} from {"b":2,"a":1}. The keys
// of the two nodes themselves are left out; those of their children count.
bool JsonNode::operator==(const JsonNode& other) const {
    const auto sameMember = [](const JsonNode& a, const JsonNode& b) { return a.key_ == b.key_ && a == b; };
    return kind_ == other.kind_ && text_ == other.text_ && std::ranges::equal(children_, other.children_, sameMember);
}

}  // namespace tandril
