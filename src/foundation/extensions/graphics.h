#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"

// Helpers for colours, sprites and materials.
namespace tandril {

class Material;
class Texture;
struct Sprite;

namespace ColorExtension {

/// "RRGGBB" or "RRGGBBAA". Any other length gives white; a character that is not a digit throws.
Color Hex(std::string_view text);
constexpr Color Inverse(Color colour, float alpha) {
    return {1 - colour.r, 1 - colour.g, 1 - colour.b, alpha};
}
constexpr Color Inverse(Color colour) {
    return Inverse(colour, colour.a);
}

}  // namespace ColorExtension

namespace SpriteExtension {

/// The sprite's own texture if it spans its width, otherwise a copy of its part.
std::shared_ptr<Texture> TextureFromSprite(const Sprite& sprite);

}  // namespace SpriteExtension

namespace MaterialExtension {

void CopyMaterial(Material& material, const Material& source);

}  // namespace MaterialExtension
}  // namespace tandril
