/*
 * Wraps a whole texture as a shared sprite with a centred pivot, measuring the texture before its
 * pointer is moved away.
 */
#include "engine/render/sprite.h"

namespace tandril {

SpritePtr Sprite::Create(TexturePtr texture, SpriteBorder border, float pixelsPerUnit) {
    if (!texture) return nullptr;
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(Sprite{std::move(texture), whole, Vec2(0.5f), border, pixelsPerUnit});
}

}  // namespace tandril
