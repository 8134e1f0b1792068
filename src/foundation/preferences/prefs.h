#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/date_time.h"

/// The older facade over the preference store: secure flags, integers, texts and dates, and plain floats and arrays.
namespace tandril::BVSharedScripts::Prefs {

/// No operation reads it.
inline constexpr std::string_view ENCRYPTION_KEY = "reserved";

/// The calls of the four setters below since the last Save.
inline int m_KeysSaved = 0;

void SetBool(std::string_view key, bool value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool GetBool(std::string_view key, bool defaultValue);
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetBoolSecure(std::string_view key, bool value);
void SetIntSecure(std::string_view key, int value);
void SetStringSecure(std::string_view key, std::string_view value);
/// Kept to the second.
void SetDateTimeSecure(std::string_view key, DateTime value);
bool GetBoolSecure(std::string_view key, bool defaultValue = false);
int GetIntSecure(std::string_view key, int defaultValue);
std::string GetStringSecure(std::string_view key, std::string_view defaultValue);
DateTime GetDateTimeSecure(std::string_view key, DateTime defaultValue = {});

void SaveIntArray(std::string_view key, std::span<const int> array);
/// Throws std::invalid_argument when an element is not an integer.
std::vector<int> LoadIntArray(std::string_view key);

/// Both look at the plain key alone, which a secure flag does not use.
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

}  // namespace tandril::BVSharedScripts::Prefs
