/*
 * Holds a colour as four floats, with the arithmetic to tint, shade and blend it, all usable at
 * compile time. Values are not limited when a colour is made or multiplied; only Shaded clamps its
 * result.
 */
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace tandril {

/// Red, green, blue and opacity, each from 0 to 1. White unless set.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above; the opacity stays.
    constexpr Color Shaded(float factor) const {
        return {Clamp01(r * factor), Clamp01(g * factor), Clamp01(b * factor), a};
    }
    // Works channel by channel: white leaves the other colour as it is, and two opacities of 0.5
    // give 0.25.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

    // Only declared here, since Color is still incomplete inside its own body; the constexpr
    // definitions follow it.
    static const Color kWhite, kBlack, kClear, kGrey, kRed, kGreen, kBlue, kYellow, kCyan, kMagenta;
};

inline constexpr Color Color::kWhite{1, 1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0, 1};
inline constexpr Color Color::kClear{0, 0, 0, 0};
inline constexpr Color Color::kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::kRed{1, 0, 0, 1};
inline constexpr Color Color::kGreen{0, 1, 0, 1};
inline constexpr Color Color::kBlue{0, 0, 1, 1};
inline constexpr Color Color::kYellow{1, 1, 0, 1};
inline constexpr Color Color::kCyan{0, 1, 1, 1};
inline constexpr Color Color::kMagenta{1, 0, 1, 1};

/// A colour written as 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // For 0xFF8000, red is 255 / 255 = 1, green 128 / 255, about 0.5, and blue 0.
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), alpha};
}

constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace tandril
