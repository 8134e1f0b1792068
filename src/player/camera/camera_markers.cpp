#include "player/camera/camera_markers.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tandril {

void CameraOrthoTransparencySort::OnFirstFrame() {
    if (auto* camera = Object().Get<Camera>()) camera->orthographicTransparencySort = true;
}

}  // namespace tandril
