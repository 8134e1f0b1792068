#pragma once

#include <string>
#include <string_view>

/// Preferences that show tampering. A value is stored under its scrambled key and a scrambled copy of it under the
/// plain key; when the two disagree it reads as the default. This hides nothing.
namespace tandril::SecureValues {

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

/// A flag has no check copy.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

/// A text that was never written reads as empty, not as the default.
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string_view value);

}  // namespace tandril::SecureValues
