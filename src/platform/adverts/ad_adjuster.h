#pragma once

#include "engine/scene/component.h"

namespace tandril {

class Camera;

// Keeps an advert's holder at a fixed number of pixels above the foot of the screen, measured as a fraction of its
// height. The scene owns it.
class AdAdjuster : public Component {
public:
    void OnFrame() override;

    Ref<SceneObject> holder;
    Ref<Camera> cam;
};

}  // namespace tandril
