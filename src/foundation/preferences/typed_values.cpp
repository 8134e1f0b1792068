#include "foundation/preferences/typed_values.h"

#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "foundation/records/record.h"

namespace tandril::BVUtils::BVPlayerPrefs {
namespace {

/// How each kind is kept, and the name under which it announces itself, if it does.
template <typename T>
struct Kind;

template <>
struct Kind<bool> {
    static constexpr std::string_view kName = "";
    static constexpr auto Read = BVPrefBool::GetBool;
    static constexpr auto Write = BVPrefBool::SetBool;
};

template <>
struct Kind<int> {
    static constexpr std::string_view kName = "BVPrefInt";
    static constexpr auto Read = Preferences::GetInt;
    static constexpr auto Write = Preferences::SetInt;
};

template <>
struct Kind<float> {
    static constexpr std::string_view kName = "BVPrefFloat";
    static constexpr auto Read = Preferences::GetFloat;
    static constexpr auto Write = Preferences::SetFloat;
};

template <>
struct Kind<std::string> {
    static constexpr std::string_view kName = "BVPrefString";
    static constexpr auto Read = Preferences::GetString;
    static constexpr auto Write = Preferences::SetString;
};

}  // namespace

bool BVPref::HasKey() const {
    return Preferences::HasKey(key);
}

template <typename T>
BVPrefValue<T>::BVPrefValue(std::string key, T defaultValue) : BVPref(std::move(key)), data(std::move(defaultValue)) {
    if (!Kind<T>::kName.empty()) Log::Info("{}: {}\nDefault:{}", Kind<T>::kName, this->key, Records::ScalarText(data));
}

template <typename T>
void BVPrefValue<T>::SetValue(T value) {
    firstGet = false;
    data = std::move(value);
    Kind<T>::Write(key, data);
}

template <typename T>
T BVPrefValue<T>::SetUpPref() {
    firstGet = false;
    return data = Kind<T>::Read(key, data);
}

template class BVPrefValue<bool>;
template class BVPrefValue<int>;
template class BVPrefValue<float>;
template class BVPrefValue<std::string>;

bool BVPrefBool::GetBool(std::string_view key, bool defaultVal) {
    return Preferences::GetInt(key, defaultVal ? 1 : 0) == 1;
}

void BVPrefBool::SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

}  // namespace tandril::BVUtils::BVPlayerPrefs
