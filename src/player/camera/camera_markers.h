#pragma once

#include "engine/scene/component.h"

namespace tandril {

// Marks an object that hangs on a camera.
class CameraAttachment : public Component {};

// Makes the camera on its object sort transparent objects by their depth along the view.
class CameraOrthoTransparencySort : public Component {
protected:
    void OnFirstFrame() override;
};

}  // namespace tandril
