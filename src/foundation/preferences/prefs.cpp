#include "foundation/preferences/prefs.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/host/application.h"
#include "engine/storage/culture.h"
#include "engine/storage/preferences.h"
#include "foundation/preferences/secure_values.h"

namespace tandril::BVSharedScripts::Prefs {
namespace {

// Each game that a test starts in this process counts from 0, as a new process does.
[[maybe_unused]] const bool restoredAtReset = (Application::RestoreAtReset(m_KeysSaved), true);

}  // namespace

void SetBool(std::string_view key, bool value) {
    ++m_KeysSaved;
    SetBoolSecure(key, value);
}

void SetInt(std::string_view key, int value) {
    ++m_KeysSaved;
    SetIntSecure(key, value);
}

void SetFloat(std::string_view key, float value) {
    ++m_KeysSaved;
    Preferences::SetFloat(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    ++m_KeysSaved;
    SetStringSecure(key, value);
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetBoolSecure(key, defaultValue);
}

int GetInt(std::string_view key, int defaultValue) {
    return GetIntSecure(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return GetStringSecure(key, defaultValue);
}

void SetBoolSecure(std::string_view key, bool value) {
    SecureValues::SetBool(key, value);
}

void SetIntSecure(std::string_view key, int value) {
    SecureValues::SetInt(key, value);
}

void SetStringSecure(std::string_view key, std::string_view value) {
    SecureValues::SetString(key, value);
}

void SetDateTimeSecure(std::string_view key, DateTime value) {
    SetStringSecure(key, value.ToString());
}

bool GetBoolSecure(std::string_view key, bool defaultValue) {
    return SecureValues::GetBool(key, defaultValue);
}

int GetIntSecure(std::string_view key, int defaultValue) {
    return SecureValues::GetInt(key, defaultValue);
}

std::string GetStringSecure(std::string_view key, std::string_view defaultValue) {
    return SecureValues::GetString(key, defaultValue);
}

DateTime GetDateTimeSecure(std::string_view key, DateTime defaultValue) {
    return DateTime::Parse(GetStringSecure(key, "")).value_or(defaultValue);
}

void SaveIntArray(std::string_view key, std::span<const int> array) {
    std::string text;
    for (int element : array) text += std::to_string(element) + ',';
    Preferences::SetString(key, text);
}

std::vector<int> LoadIntArray(std::string_view key) {
    std::vector<int> array;
    std::istringstream text(Preferences::GetString(key));
    for (std::string piece; std::getline(text, piece, ',');) {
        if (piece.empty()) continue;
        const std::optional<int> element = Culture::ParseInt(piece);
        if (!element) throw std::invalid_argument(fmt::format("Prefs.LoadIntArray: \"{}\" is not an integer", piece));
        array.push_back(*element);
    }
    return array;
}

bool HasKey(std::string_view key) {
    return Preferences::HasKey(key);
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
}

void DeleteAll() {
    Preferences::DeleteAll();
}

void Save() {
    m_KeysSaved = 0;
    Preferences::Flush();
}

}  // namespace tandril::BVSharedScripts::Prefs
