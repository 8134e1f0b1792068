/*
 * Reads colours from text, cuts a sprite's part out of its texture and copies materials, with no
 * state shared between the three.
 */
#include "foundation/extensions/graphics.h"

#include <charconv>
#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/log.h"

namespace tandril {

Color ColorExtension::Hex(std::string_view text) {
    if (text.size() != 6 && text.size() != 8) {
        Log::Info("hex length: {}", text.size());
        Log::Info("hex % 2 == {}", text.size() % 2);
        return Color::kWhite;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so any stop before the
    // end means bad text. Eight digits just fill 32 bits and cannot overflow.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal colour", text));
    }
    // With eight digits the low byte is the alpha: "FF000080" gives the colour 0xFF0000 and 128 /
    // 255, about 0.5.
    return text.size() == 6 ? Rgb(value) : Rgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

TexturePtr SpriteExtension::TextureFromSprite(const Sprite& sprite) {
    const glm::ivec2 corner = sprite.rect.Min();
    const glm::ivec2 size = sprite.rect.Size();
    if (!sprite.texture || size.x == sprite.texture->Width()) return sprite.texture;
    return sprite.texture->Cropped(corner.x, corner.y, size.x, size.y);
}

void MaterialExtension::CopyMaterial(Material& material, const Material& source) {
    material = source;
}

}  // namespace tandril
