#pragma once

#include <cstdint>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace tandril {

class SceneObject;

/// One piece of behaviour or data on a scene object, which owns it. The engine calls the hooks below; an exception ends
/// that one call and is logged.
class Component : public Tracked {
public:
    /// Not yet valid in a constructor.
    SceneObject& Object() const { return *object_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }

    /// Runs the routine at once up to its first wait. It stops when this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first OnFrame.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    /// After every OnFrame, routine, tween and clip.
    virtual void OnLateFrame() {}
    /// Draws with the immediate-mode interface.
    virtual void OnGui() {}
    virtual void OnDisabled() {}
    /// Only if OnCreated ran.
    virtual void OnDestroyed() {}

    // These three reach every created component of an active object.
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// The mouse went down on a collider of this object.
    virtual void OnPointerDown() {}
    /// Another collider began to touch a trigger collider of this object.
    virtual void OnTriggerContact(SceneObject& /*other*/) {}
    /// The camera on this object has drawn the world.
    virtual void OnPostRender() {}
    /// A button on this object was clicked.
    virtual void OnClick() {}

private:
    friend class SceneObject;
    friend class SceneGraph;

    /// Which of the every-frame hooks the class overrides; the others are never called.
    struct FrameHooks {
        bool frame = false, lateFrame = false, gui = false;
    };

    SceneObject* object_ = nullptr;
    FrameHooks frameHooks_;
    std::uint64_t order_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    /// Still being built and wired; no hook runs yet.
    bool held_ = false;
    bool created_ = false;
    bool started_ = false;
    bool hostsRoutines_ = false;
    bool dying_ = false;
};

/// Removes the component at the end of the frame. Null is ignored.
void Destroy(Component* component);

}  // namespace tandril
