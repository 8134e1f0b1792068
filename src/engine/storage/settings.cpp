/*
 * Turns a JSON object into a Settings value, starting from the defaults so that a key left out
 * keeps its own. Load picks the file and hands its text to Parse, which looks each member up in
 * one table, lets the type of the field found there choose the reader, and then checks the
 * smoothing name and the addresses. A bad value is thrown as std::runtime_error, and Load puts the
 * path in front of the message.
 */
#include "engine/storage/settings.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "engine/net/url.h"
#include "engine/render/smoothing.h"
#include "engine/storage/culture.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace tandril {
namespace {

// A host has paths appended to it, so it loses a closing slash; a whole address is asked for as it was written.
enum class Address { None, Host, Whole };

// The type of `field` decides which `Read` fills it. An `address` other than None belongs on text
// fields only, since `Parse` then takes `field` as a std::string member and std::get throws for
// any other.
struct Key {
    std::string_view name;
    std::variant<bool Settings::*, int Settings::*, std::string Settings::*, std::vector<std::string> Settings::*>
        field;
    Address address = Address::None;
};

constexpr Key kKeys[] = {
    {"online", &Settings::online},
    {"remote_config_url", &Settings::remoteConfigUrl, Address::Whole},
    {"consent_host", &Settings::consentHost, Address::Host},
    {"advert_server", &Settings::advertServer, Address::Host},
    {"publisher_site", &Settings::publisherSite, Address::Host},
    {"store_host", &Settings::storeHost, Address::Host},
    {"geolocation_host", &Settings::geolocationHost, Address::Host},
    {"level_server", &Settings::levelServer, Address::Host},
    {"anti_aliasing", &Settings::antiAliasing},
    {"installed_packages", &Settings::installedPackages},
    {"api_level", &Settings::apiLevel},
    {"sibling_package", &Settings::siblingPackage},
    {"activity_package", &Settings::activityPackage},
    {"activity_class", &Settings::activityClass},
};

void Require(bool holds, const JsonNode& member, std::string_view expected) {
    if (!holds) throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", member.Key(), expected));
}

void Read(const JsonNode& member, bool& field) {
    Require(member.IsBool(), member, "true or false");
    field = member.AsBool();
}

void Read(const JsonNode& member, int& field) {
    // JSON has a single kind of number, fractions included, so the text must also parse as an
    // integer before AsInt is called.
    Require(member.IsNumber() && Culture::ParseInt(member.Text()), member, "a whole number");
    field = member.AsInt();
}

void Read(const JsonNode& member, std::string& field) {
    Require(member.IsString(), member, "a text");
    field = member.Text();
}

void Read(const JsonNode& member, std::vector<std::string>& field) {
    // An empty list passes, as all_of holds when there are no elements, and leaves the field
    // empty.
    Require(member.IsArray() && std::ranges::all_of(member, &JsonNode::IsString), member, "a list of texts");
    field.clear();
    for (const JsonNode& element : member) field.push_back(element.Text());
}

// An empty address is let through. A host loses every closing slash, so one that ends in "//"
// loses both.
void TidyAddress(const JsonNode& member, Address kind, std::string& address) {
    Require(address.empty() || Url::IsHttp(address), member, "an address that begins with http:// or https://");
    while (kind == Address::Host && address.ends_with('/')) address.pop_back();
}

std::string Environment(const char* name) {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    // Unset and empty therefore read the same.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

Settings& Settings::Current() {
    static Settings current;
    return current;
}

Settings Settings::Parse(std::string_view json) {
    const JsonNode root = JsonNode::Parse(json);
    if (!root.IsObject()) throw std::runtime_error("the settings must be one JSON object");
    Settings settings;
    for (const JsonNode& member : root) {
        const Key* key = std::ranges::find(kKeys, member.Key(), &Key::name);
        if (key == std::end(kKeys)) throw std::runtime_error(fmt::format("unknown setting \"{}\"", member.Key()));
        // The lambda is compiled for each pointer type in the variant, so a new kind of field
        // needs a `Read` overload of its own.
        std::visit([&](auto field) { Read(member, settings.*field); }, key->field);
        if (member.Key() == "anti_aliasing") {
            Require(SmoothingNamed(settings.antiAliasing).has_value(), member,
                    "\"multisampling\", \"edge_smoothing\" or \"lower_resolution\"");
        }
        if (key->address == Address::None) continue;
        TidyAddress(member, key->address, settings.*std::get<std::string Settings::*>(key->field));
    }
    return settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
    const std::filesystem::path path = file.empty() ? Files::ConfigFolder() / "settings.json" : file;
    std::error_code ignored;
    // Only the default file may be missing. A path given by the caller goes on to the read, whose
    // failure is reported.
    if (file.empty() && !std::filesystem::exists(path, ignored)) return {};
    try {
        const std::optional<std::string> text = Files::Read(path);
        if (!text) throw std::runtime_error("the settings file cannot be read");
        return Parse(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
}

std::string Settings::LevelToken() {
    return Environment("TANDRIL_LEVEL_TOKEN");
}
std::string Settings::GeolocationKey() {
    return Environment("TANDRIL_GEOLOCATION_KEY");
}

}  // namespace tandril
