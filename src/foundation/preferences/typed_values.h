#pragma once

#include <string>
#include <string_view>

namespace tandril::BVUtils::BVPlayerPrefs {

/// Base of the objects that bind one plain preference key to a value in memory. Whoever needs the value owns one;
/// writes reach the store at once, but flushing it is left to the caller.
class BVPref {
public:
    explicit BVPref(std::string key) : key(std::move(key)) {}
    virtual ~BVPref() = default;
    BVPref(const BVPref&) = delete;
    BVPref& operator=(const BVPref&) = delete;

    bool HasKey() const;
    virtual void SaveData() {}

    const std::string key;
};

/// A flag, integer, float or text, which is read from the store when it is first asked for.
template <typename T>
class BVPrefValue : public BVPref {
public:
    BVPrefValue(std::string key, T defaultValue);

    T Value() { return firstGet ? SetUpPref() : data; }
    void SetValue(T value);
    /// Reads the store now.
    T SetUpPref();

private:
    bool firstGet = true;
    T data;
};

using BVPrefInt = BVPrefValue<int>;
using BVPrefFloat = BVPrefValue<float>;
using BVPrefString = BVPrefValue<std::string>;

class BVPrefBool : public BVPrefValue<bool> {
public:
    using BVPrefValue::BVPrefValue;

    /// A flag is the integer 1 or 0; anything else reads as false.
    static bool GetBool(std::string_view key, bool defaultVal);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace tandril::BVUtils::BVPlayerPrefs
