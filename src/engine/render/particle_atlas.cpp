/*
 * Computes a strip of square cells, one for each particle look, from formulas instead of an image
 * file. Pixels walks the strip row by row across all the cells and asks Opacity for the alpha of
 * each texel. Picture builds the texture on its first call and keeps it.
 */
#include "engine/render/particle_atlas.h"

namespace tandril::ParticleAtlas {
namespace {

// Streak has to stay the last look, because the cells are counted from it.
constexpr int kLooks = static_cast<int>(ParticleLook::Streak) + 1;
constexpr int kCellSize = 64;

// Full inside a shape and nothing outside it, with an edge about two texels wide.
float Edge(float distanceInside) {
    // A distance of 1 is half a cell, or 32 texels, so the opacity climbs from 0 to 1 within 1/16,
    // which is 2 texels.
    return Clamp01(distanceInside * kCellSize / 4);
}

// `p` runs from -1 to 1 across the cell.
float Opacity(ParticleLook look, Vec2 p) {
    const float radius = glm::length(p);
    const float angle = std::atan2(p.x, -p.y);
    switch (look) {
        case ParticleLook::Glow: return glm::smoothstep(0.0f, 1.0f, 0.97f - radius);
        case ParticleLook::Disc: return Edge(0.95f - radius);
        // The sine's absolute value peaks six times in a turn, giving six lobes between radius
        // 0.76 and 0.95.
        case ParticleLook::Puff: return Edge(0.76f + 0.19f * std::abs(std::sin(3 * angle)) - radius);
        case ParticleLook::Star: {
            // Folds the angle to its distance from the nearest of five points. The rim then lies
            // at about 0.95 on a point and 0.48 in a notch.
            const float fromPoint = std::abs(Repeat(angle + kPi / 5, 2 * kPi / 5) - kPi / 5);
            return Edge(0.43f - radius * std::cos(fromPoint - 1.1f));
        }
        case ParticleLook::Sparkle: return Clamp01((0.98f - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y))) * 7);
        case ParticleLook::Ring: return Edge(0.09f - std::abs(radius - 0.86f));
        case ParticleLook::Square: return Edge(0.9f - std::max(std::abs(p.x), std::abs(p.y)));
        case ParticleLook::Streak: return Clamp01((0.93f - radius) * 2.2f);
    }
    return 0;
}

std::vector<Color32> Pixels() {
    std::vector<Color32> pixels;
    for (int y = 0; y < kCellSize; ++y) {
        for (int x = 0; x < kCellSize * kLooks; ++x) {
            const auto look = static_cast<ParticleLook>(x / kCellSize);
            // The half texel samples centres, so columns 0 and 63 fall evenly at -63/64 and 63/64.
            const Vec2 p = (Vec2(x % kCellSize, y) + 0.5f) * (2.0f / kCellSize) - 1.0f;
            // A puff is shaded from above, which gives smoke some volume.
            const float light = look == ParticleLook::Puff ? 0.93f - 0.1f * p.y : 1;
            pixels.push_back(Color32::From({light, light, light, Opacity(look, p)}));
        }
    }
    return pixels;
}

}  // namespace

const Texture& Picture() {
    static const Texture picture(kCellSize * kLooks, kCellSize, Pixels());
    return picture;
}

Rect Cell(ParticleLook look) {
    return {static_cast<float>(look) / kLooks, 0, 1.0f / kLooks, 1};
}

}  // namespace tandril::ParticleAtlas
