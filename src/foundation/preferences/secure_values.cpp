#include "foundation/preferences/secure_values.h"

#include "engine/storage/preferences.h"
#include "foundation/utility/utility.h"

namespace tandril::SecureValues {

using BVUtility::ScrambleStringFlip;

int GetInt(std::string_view key, int defaultValue) {
    const int value = Preferences::GetInt(ScrambleStringFlip(key));
    return ScrambleStringFlip(std::to_string(value)) == Preferences::GetString(key) ? value : defaultValue;
}

void SetInt(std::string_view key, int value) {
    Preferences::SetInt(ScrambleStringFlip(key), value);
    Preferences::SetString(key, ScrambleStringFlip(std::to_string(value)));
}

bool GetBool(std::string_view key, bool defaultValue) {
    return Preferences::GetInt(ScrambleStringFlip(key), defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    Preferences::SetInt(ScrambleStringFlip(key), value ? 1 : 0);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string value = Preferences::GetString(ScrambleStringFlip(key));
    return ScrambleStringFlip(value) == Preferences::GetString(key) ? value : std::string(defaultValue);
}

void SetString(std::string_view key, std::string_view value) {
    const std::string checkCopy = ScrambleStringFlip(value);
    Preferences::SetString(ScrambleStringFlip(key), value);
    Preferences::SetString(key, checkCopy);
}

}  // namespace tandril::SecureValues
