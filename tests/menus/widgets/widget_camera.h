#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "track/world/run_controller.h"

namespace tandril {

// The widgets want nothing of the run controller but its camera, so it is kept inactive and builds no world.
inline Camera& AddRunCamera() {
    SceneObject& controller = SceneObject::Create("Controller");
    controller.SetActive(false);
    csDrossel::Instance = controller.Add<csDrossel>();
    csDrossel::Instance->mainCamera = SceneObject::Create("Camera").Add<Camera>();
    return *csDrossel::Instance->mainCamera;
}

}  // namespace tandril
