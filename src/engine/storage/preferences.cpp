#include "engine/storage/preferences.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/scene/event.h"
#include "engine/scene/log.h"
#include "engine/storage/culture.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace tandril::Preferences {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr const char* kFile = "preferences.json";
constexpr const char* kLastGoodFile = "preferences.json.bak";

struct Store {
    Values values;
    fs::path folder;
    // What the file is known to hold, so that a flush without changes costs no write.
    std::optional<Values> written;
    bool flushing = false;
    // The file could not be read, or set aside when damaged: it is left as it is for the rest of the launch.
    bool heldBack = false;
    std::optional<Trouble> trouble;
    bool troubleTaken = false;
    // Writing the last good copy failed once already this launch; that is logged only the first time.
    bool lastGoodFailed = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Kept apart from the store, since it is the game's and outlives every `Close`.
std::function<bool(std::string_view)>& OwnKey() {
    static std::function<bool(std::string_view)> isOwnKey;
    return isOwnKey;
}

template <typename T>
const T* Find(std::string_view key) {
    const Values& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Put(std::string_view key, Value value) {
    Values& values = TheStore().values;
    if (const auto found = values.find(key); found != values.end()) {
        found->second = std::move(value);
    } else {
        values.emplace(key, std::move(value));
    }
}

// Keys and texts may be any bytes, while JSON holds only UTF-8. So each byte is written as the character of its number.
std::string BytesToText(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        if (byte >= 0x80) text += static_cast<char>(0xC0 | byte >> 6);
        text += static_cast<char>(byte & (byte >= 0x80 ? 0xBF : 0xFF));
    }
    return text;
}

std::string TextToBytes(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isWidenedByte = (text[i] == '\xC2' || text[i] == '\xC3') && i + 1 < text.size();
        bytes += isWidenedByte ? static_cast<char>((text[i] & 3) << 6 | (text[i + 1] & 0x3F)) : text[i];
        if (isWidenedByte) ++i;
    }
    return bytes;
}

std::string ValueToJson(const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    if (const auto* text = std::get_if<std::string>(&value)) return JsonNode::Quote(BytesToText(*text));
    // The point is what tells a float from an integer when the file is read.
    const std::string number = Culture::Text(std::get<float>(value));
    return number.find_first_of(".E") == std::string::npos ? number + ".0" : number;
}

std::string ToJson(const Values& values) {
    std::string json = "{";
    for (const auto& [key, value] : values) {
        json += json.size() > 1 ? ",\n    " : "\n    ";
        json += JsonNode::Quote(BytesToText(key)) + ": " + ValueToJson(value);
    }
    return json + "\n}\n";
}

// What reading one of the files found: its bytes, and its values unless its content is damaged; or nothing, with the
// reason, when it could not be read (missing, no permission, an I/O error). Keys that are all foreign to the game are
// damage too: such a file is not its save.
struct Reading {
    std::optional<Values> values;
    std::string bytes;
    std::error_code error;
    // Nothing stands at the path. A link to nothing cannot be opened either, but it is not missing.
    bool missing = false;
};

std::optional<Values> ParseFile(const std::string& bytes) {
    const std::optional<JsonNode> root = JsonNode::TryParse(bytes);
    if (!root || !root->IsObject()) return std::nullopt;
    Values values;
    for (const JsonNode& member : *root) {
        Value& value = values[TextToBytes(member.Key())];
        if (member.IsString()) {
            value = TextToBytes(member.Text());
        } else if (!member.IsNumber()) {
            return std::nullopt;
        } else if (const std::optional<int> whole = Culture::ParseInt(member.Text())) {
            value = *whole;
        } else {
            value = member.AsFloat();
        }
    }
    const auto isOwnKey = [](const auto& entry) { return OwnKey()(entry.first); };
    if (OwnKey() && !values.empty() && std::ranges::none_of(values, isOwnKey)) return std::nullopt;
    return values;
}

// A file of no values is what a new player's first launch leaves when it ends before anything is stored: the game's
// own, unless its copy holds more or is damaged, which the game never left beside it.
bool IsSave(const Values& values, const Reading& lastGood) {
    return !values.empty() || lastGood.missing || (lastGood.values && lastGood.values->empty());
}

Reading ReadFile(const fs::path& path) {
    Reading reading;
    if (std::optional<std::string> bytes = Files::Read(path, reading.error)) {
        reading.values = ParseFile(*bytes);
        reading.bytes = std::move(*bytes);
    } else if (reading.error == std::errc::no_such_file_or_directory) {
        std::error_code unused;
        reading.missing = fs::symlink_status(path, unused).type() == fs::file_type::not_found;
    }
    return reading;
}

// Where a damaged file's bytes were set aside, and whether an earlier set-aside held them already.
struct SetAside {
    fs::path path;
    bool earlier = false;
};

std::string ToText(const SetAside& setAside) {
    return setAside.path.string() + (setAside.earlier ? " earlier" : "");
}

// Copies the bytes of a damaged file beside it, under its name and ".damaged", or, when anything stands there, under
// the first free of ".damaged.2", ".damaged.3" and so on; what stands there is never replaced. The file stays until a
// flush replaces it, so the next launch may find the same damage: a plain file on the way that holds those bytes
// already stands for them, and they are not copied again. So a later launch stops where an earlier one set them
// aside, while the names before it stay as they were; past a free name it does not look. A link is no set-aside,
// whatever it reads as now: it may lead to the file itself, which the first flush replaces. Throws std::system_error
// when the bytes cannot be copied.
SetAside SetAsideCopy(const fs::path& path, const std::string& bytes) {
    const fs::path first = fs::path(path) += ".damaged";
    for (int number = 1;; ++number) {
        const fs::path name = number == 1 ? first : fs::path(first) += "." + std::to_string(number);
        if (Files::WriteNew(name, bytes)) return {name};
        std::error_code unused;
        const bool isPlainFile = fs::symlink_status(name, unused).type() == fs::file_type::regular;
        if (isPlainFile && Files::Read(name) == bytes) return {name, true};
    }
}

void NoteTrouble(Trouble::Kind kind, std::error_code cause) {
    Store& store = TheStore();
    if (!store.trouble && !store.troubleTaken) store.trouble = Trouble{kind, cause};
}

// Keeps the file and its copy as they are for the rest of the launch.
void HoldBack(Trouble::Kind kind, std::error_code cause) {
    TheStore().heldBack = true;
    NoteTrouble(kind, cause);
}

}  // namespace

void RecogniseKeys(std::function<bool(std::string_view key)> isOwnKey) {
    OwnKey() = std::move(isOwnKey);
}

int GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) {
    Put(key, value);
}

void SetFloat(std::string_view key, float value) {
    // The file has no way to write the others.
    constexpr float kLargest = std::numeric_limits<float>::max();
    Put(key, std::isnan(value) ? 0.0f : std::clamp(value, -kLargest, kLargest));
}

void SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}
void DeleteKey(std::string_view key) {
    TheStore().values.erase(std::string(key));
}
void DeleteAll() {
    TheStore().values.clear();
}

bool Flush() {
    Store& store = TheStore();
    // A listener that saves the ordinary way flushes too; the flush under way serves it.
    if (std::exchange(store.flushing, true)) return !store.heldBack;
    BeforeFlush().Raise();
    store.flushing = false;

    if (store.heldBack) return false;
    if (store.folder.empty() || store.values == store.written) return true;
    const std::string json = ToJson(store.values);
    try {
        Files::WriteAtomically(store.folder / kFile, json);
    } catch (const std::system_error& error) {
        Log::Error("Preferences: {}", error.what());
        NoteTrouble(Trouble::Kind::kUnwritable, error.code());
        return false;
    }
    store.written = store.values;
    // The progress is saved, so a failure before it that the player was not yet told of is told no more.
    if (store.trouble && store.trouble->kind == Trouble::Kind::kUnwritable) store.trouble.reset();
    try {
        Files::WriteAtomically(store.folder / kLastGoodFile, json);
    } catch (const std::system_error& error) {
        // The save itself is whole; only a later damage to it would find an older copy.
        if (!std::exchange(store.lastGoodFailed, true)) Log::Error("Preferences: {}", error.what());
    }
    return true;
}

Event<>& BeforeFlush() {
    static Event<> event;
    return event;
}

void Open(const fs::path& folder) {
    Close();
    Store& store = TheStore();
    store.folder = folder;
    const fs::path file = folder / kFile;
    const fs::path lastGoodFile = folder / kLastGoodFile;
    const Reading reading = ReadFile(file);
    // Without the file there is nothing to mend: deleting it is how a player starts afresh.
    if (reading.missing) return;
    const Reading lastGood = ReadFile(lastGoodFile);
    if (reading.values && IsSave(*reading.values, lastGood)) {
        store.written = store.values = *reading.values;
        return;
    }

    store.values = lastGood.values.value_or(Values());
    if (reading.error) {
        Log::Error(
            "Preferences: {} could not be read ({}); it is left as it was and nothing is saved until the next "
            "launch",
            file.string(), reading.error.message());
        return HoldBack(Trouble::Kind::kUnreadable, reading.error);
    }

    // Copied, not moved: the file stays until a flush replaces it, so a kill before then cannot pass for a fresh start.
    // The copy is on the disk before that flush can come. A damaged last good copy is set aside the same way.
    const bool lastGoodDamaged = !lastGood.values && !lastGood.error;
    const auto setAside = [](const fs::path& path, const std::string& bytes) -> std::optional<SetAside> {
        try {
            return SetAsideCopy(path, bytes);
        } catch (const std::system_error& error) {
            Log::Error(
                "Preferences: {} is damaged and could not be set aside ({}); it is left as it was and nothing is "
                "saved until the next launch",
                path.string(), error.code().message());
            HoldBack(Trouble::Kind::kNotSetAside, error.code());
            return std::nullopt;
        }
    };
    std::optional<SetAside> lastGoodAside;
    if (lastGoodDamaged) {
        lastGoodAside = setAside(lastGoodFile, lastGood.bytes);
        if (!lastGoodAside) return;
    }
    const std::optional<SetAside> aside = setAside(file, reading.bytes);
    if (!aside) return;
    if (lastGood.error && !lastGood.missing) {
        Log::Error(
            "Preferences: {} is damaged and was set aside as {}; its last good copy could not be read ({}), so both "
            "are left as they were and nothing is saved until the next launch",
            file.string(), ToText(*aside), lastGood.error.message());
        return HoldBack(Trouble::Kind::kLastGoodUnreadable, lastGood.error);
    }
    if (lastGoodAside) {
        Log::Warning(
            "Preferences: {} and its last good copy are damaged and were set aside as {} and {}; starting afresh",
            file.string(), ToText(*aside), ToText(*lastGoodAside));
        return NoteTrouble(Trouble::Kind::kBothDamaged, {});
    }
    if (!lastGood.values) {
        Log::Warning("Preferences: {} is damaged and was set aside as {}; there is no good copy", file.string(),
                     ToText(*aside));
        return NoteTrouble(Trouble::Kind::kDamagedWithoutCopy, {});
    }
    if (lastGood.values->empty()) {
        Log::Warning(
            "Preferences: {} is damaged and was set aside as {}; its last good copy holds no values, so starting "
            "afresh",
            file.string(), ToText(*aside));
        return NoteTrouble(Trouble::Kind::kDamagedWithEmptyCopy, {});
    }
    Log::Warning("Preferences: {} is damaged and was set aside as {}; using the last good copy", file.string(),
                 ToText(*aside));
}

void Close() {
    TheStore() = {};
}

std::optional<Trouble> TakeTrouble() {
    Store& store = TheStore();
    if (store.trouble) store.troubleTaken = true;
    return std::exchange(store.trouble, std::nullopt);
}

}  // namespace tandril::Preferences
