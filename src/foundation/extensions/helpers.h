#pragma once

#include <span>
#include <string_view>

#include "foundation/extensions/extensions_library.h"

/// The publisher's helpers for screens: the shape of the display, weighted choice and plain flags.
namespace tandril::Moskel::MKHelpers {

constexpr bool IsOdd(int value) {
    return (value & 1) != 0;
}
/// An index picked by weight; the number of weights when none is picked.
float Choose(std::span<const float> probs);
/// One of "19.5:9", "18:9", "16:9", "5:3", "16:10" and "4:3".
std::string_view GetAspectRatio(int screenWidth, int screenHeight);
/// Ties go to the even ten.
int RoundToNearestTen(int i);
using Extensions::ExtensionsLibrary::Move;

/// Plain preferences, without the check of secure values.
bool GetBool(std::string_view key, bool defaultVal);
void SetBool(std::string_view key, bool value);

// There is no social sign-in.
constexpr std::string_view FacebookID() {
    return "";
}
constexpr std::string_view FacebookAccessToken() {
    return "";
}
constexpr std::string_view FacebookFriendsID() {
    return "";
}

/// Opens the settings screen, and is therefore defined with the menus.
void SettingsButtonOnClick();

}  // namespace tandril::Moskel::MKHelpers
