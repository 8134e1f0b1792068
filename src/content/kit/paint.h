#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace tandril::content {

/// The colour of a shape. A 0xRRGGBB number or a Color converts to it.
struct Paint {
    float r = 1, g = 1, b = 1, a = 1;
    float glow = 0;  // 1 ignores light and ground shade

    constexpr Paint() = default;
    constexpr Paint(std::uint32_t rgb)
        : r((rgb >> 16 & 255) / 255.0f), g((rgb >> 8 & 255) / 255.0f), b((rgb & 255) / 255.0f) {}
    constexpr Paint(const Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}

    Color ToColor() const { return {r, g, b, a}; }
};

/// For lamps, flames, eyes and gems.
constexpr Paint Glow(Paint paint, float amount = 1) {
    paint.glow = amount;
    return paint;
}

/// Darker below 1, brighter above.
constexpr Paint Shade(Paint paint, float factor) {
    paint.r *= factor;
    paint.g *= factor;
    paint.b *= factor;
    return paint;
}

/// Shows only under a transparent or additive material.
constexpr Paint Alpha(Paint paint, float alpha) {
    paint.a = alpha;
    return paint;
}

constexpr Paint Mix(Paint from, Paint to, float t) {
    from.r += (to.r - from.r) * t;
    from.g += (to.g - from.g) * t;
    from.b += (to.b - from.b) * t;
    from.a += (to.a - from.a) * t;
    from.glow += (to.glow - from.glow) * t;
    return from;
}

}  // namespace tandril::content
