#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace tandril {

class Camera;

// Marks an object that hangs on a camera.
class CameraAttachment : public Component {};

// Makes the camera on its object sort transparent objects by their depth along the view.
class CameraOrthoTransparencySort : public Component {
protected:
    void OnFirstFrame() override;
};

// Hides the model on its object while the camera is inside it or about to pass through it, where the model would fill
// the screen with its inside or a see-through copy of it. It sits on each part of the models of what stands on the
// track, so that a long model loses only the part that the camera is in. Nothing that reaches beside or ahead of the
// hero is ever hidden: the player has to see what the hero could run or swipe into. The game's follow camera places
// itself and then calls `UpdateAll`.
class HiddenFromCloseCamera : public Component {
public:
    static void UpdateAll(const Camera& camera);

    // How far beyond the near plane a model is too close: a solid one fills the screen, or in a wide window is cut
    // open at a corner, from about this near; a see-through copy, which shows what is behind it, from further. At top
    // speed the camera passes more than a unit a frame.
    static constexpr float kSolidReach = 3;
    float reach = kSolidReach;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Only a part with a mesh carries one.
    Bounds WorldBounds() const;
    bool ReachesTheHero() const;
    bool IsInTheWay(const Camera& camera) const;
    void SetHidden(bool hidden);

    bool hidden_ = false;
};

}  // namespace tandril
