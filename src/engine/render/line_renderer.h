#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/drawable.h"

namespace tandril {

/// A glowing ribbon through a list of points, turned to face the camera. Laser beams are made of it.
class LineRenderer : public Drawable {
public:
    /// Grows the list when the index is past its end.
    void SetPosition(int index, Vec3 position);
    void Submit(DrawList& list) override;

    std::vector<Vec3> positions;
    bool worldSpace = true;
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    bool additive = false;
};

}  // namespace tandril
