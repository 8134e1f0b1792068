#include "foundation/utility/billboard_plane.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tandril {

void BillboardPlane::OnFirstFrame() {
    if (const Camera* camera = Camera::Main()) CameraTransform = camera->Object();
}

void BillboardPlane::OnFrame() {
    if (!CameraTransform) return;
    Object().LookAt(CameraTransform->Position());
    Object().Rotate(rotated ? Vec3{90, 0, 0} : Vec3{0, 0, 90});
}

}  // namespace tandril
