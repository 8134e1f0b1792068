#pragma once

#include <optional>

#include "engine/scene/ref.h"
#include "player/input/swipe.h"

namespace tandril {

class Camera;
class InputManager;

// Tells swipes from taps by how far the first touch has come from where it began. The input manager owns it.
class SwipeController {
public:
    static constexpr float doubleTapTime = 0.3f;

    void InitCamera(Camera* camera);
    // Raises this frame's taps through the manager, and returns its swipe for the manager to raise.
    Swipe::SwipeDirection HandleControls(InputManager& inputManager);

private:
    bool HasTravelled(const Swipe& swipe) const;

    std::optional<Swipe> currentSwipe;
    float tapTime = 0;
    Ref<Camera> mainCamera;
};

}  // namespace tandril
