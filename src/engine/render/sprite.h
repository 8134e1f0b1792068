#pragma once

#include <memory>
#include <string_view>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace tandril {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The edges of a nine-slice picture that do not stretch, in interface units.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A rectangle of a texture as the interface shows it. Sprites are shared and do not change.
struct Sprite {
    TexturePtr texture;
    Rect rect;  // in pixels, from the texture's top left
    Vec2 pivot{0.5f};
    SpriteBorder border;
    float pixelsPerUnit = 1;

    /// Its natural size in interface units.
    Vec2 Size() const { return Vec2(rect.width, rect.height) / pixelsPerUnit; }

    /// A sprite of the whole texture; nothing for no texture.
    static SpritePtr Create(TexturePtr texture, SpriteBorder border = {}, float pixelsPerUnit = 1);
};

}  // namespace tandril
