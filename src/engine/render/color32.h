#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/math/color.h"

namespace tandril {

/// A colour as it is stored in a pixel or a vertex, with straight (not premultiplied) alpha.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    // The value is clamped first, so adding a half rounds it.
    static std::uint8_t Byte(float v) {
        const float scaled = std::clamp(v, 0.0f, 1.0f) * 255;
        return static_cast<std::uint8_t>(scaled + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    }
};

}  // namespace tandril
