#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/element.h"

namespace tandril::ui {

// Which part of an image its fill amount shows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };

// Shows a sprite in its rectangle, nine-sliced when the sprite has a border. Without a sprite it is a plain colour.
class Image : public Graphic {
public:
    void Draw(Batcher& batcher) override;

    SpritePtr sprite;
    // Two ways not to distort the sprite: leaving part of the rectangle empty, or part of the sprite out.
    bool preserveAspect = false;
    bool cropToAspect = false;
    // Scales the border of a nine-sliced sprite, and with it the rounding of its corners.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::None;
    // Shown as if clamped to 0..1.
    float fillAmount = 1;
};

}  // namespace tandril::ui
