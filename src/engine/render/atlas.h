#pragma once

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

// Packs the letters and pictures that are drawn on demand onto a few shared pages, so that a screen takes few draw
// calls.
namespace tandril::Atlas {

struct Region {
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};  // from the texture's top left
};

// Copies the picture onto a page; a large one stays a texture of its own.
Region Add(const TexturePtr& picture);

// Starts afresh when too much has piled up, as it does while a window is dragged through many sizes, and in a new
// context, since full pages live on the card alone. Regions stay valid, but whoever caches them should let go when the
// generation changes.
void Trim();
int Generation();

}  // namespace tandril::Atlas
