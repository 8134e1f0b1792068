#pragma once

#include "engine/scene/component.h"

namespace tandril {

/// Keeps a flat object turned toward the main camera. It goes on the object itself.
class BillboardPlane : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Whether the mesh lies in the xz plane, and so has to be stood up.
    bool rotated = true;

private:
    Ref<SceneObject> CameraTransform;
};

}  // namespace tandril
