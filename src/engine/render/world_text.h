#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/drawable.h"

namespace tandril {

/// One centred line of outlined text in the scene, in its object's xy plane. It reads from the object's -z side.
class WorldText : public Drawable {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    void Submit(DrawList& list) override;

    float size = 1;  // of the font, in the object's units
    Color color{1, 1, 1, 1};
    Color outlineColor{0.1f, 0.08f, 0.2f, 1};

private:
    std::string text_;
};

}  // namespace tandril
