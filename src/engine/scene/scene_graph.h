#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/scene_object.h"

namespace tandril {

/// Owns every scene object and decides when each component's hooks run. It is the engine's own: the host drives it,
/// and game code goes through SceneObject, Template and Scenes.
class SceneGraph {
public:
    static SceneGraph& Get();

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    int ObjectCount() const { return objectCount_; }

    /// Runs build with all hooks held back, then creates the components it added in the order it added them.
    void Build(const std::function<void()>& build);

    // The steps of a frame.
    void RunFirstFrames();
    void RunFrames();
    void RunLateFrames();
    void RunGui();
    void FinishDestruction();
    bool HasGui() const;

    /// Calls an application hook on every created component of an active object, in authored order.
    void Broadcast(const std::function<void(Component&)>& hook);
    /// Destroys everything except what is kept across loads.
    void UnloadScene();
    void DestroyAll();

    template <typename Hook>
    static void CallHook(Component& component, const char* name, Hook&& hook) {
        try {
            std::invoke(hook, component);
        } catch (const std::exception& error) {
            Log::Error("Exception in {} of {}: {}", name, TypeName(typeid(component)), error.what());
        }
    }

private:
    friend class Component;
    friend class SceneObject;
    friend void Destroy(Component*);
    friend void Destroy(SceneObject*);
    friend void DestroyNow(SceneObject*);

    SceneObject& NewObject(SceneObject* parent);
    std::vector<SceneObject*>& ChildrenOf(SceneObject* parent) { return parent ? parent->children_ : roots_; }
    void Relink(SceneObject& object, SceneObject* parent);
    void Admit(Component& component);
    void ReleaseHeld();

    void RefreshActivity(SceneObject& object);
    static void PropagateActivity(SceneObject& object, bool parentActive);
    void RefreshTree(SceneObject& object);
    /// Runs whichever of the creation, enabling and disabling hooks the component's state now calls for.
    void Refresh(Component& component);
    void RunEach(const std::vector<Component*>& components, const char* name, void (Component::*hook)());

    void DestroyLater(SceneObject& object) { doomedObjects_.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyRoots(bool evenKept);
    void SayFarewell(SceneObject& object);
    void SayFarewell(Component& component);
    void Bury(SceneObject& object);

    std::vector<SceneObject*> roots_;
    int objectCount_ = 0;
    std::uint64_t nextOrder_ = 0;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> held_;

    std::vector<Ref<Component>> unstarted_;
    /// Started components that override each every-frame hook, in the order in which they started.
    std::vector<Component*> frameUsers_, lateFrameUsers_, guiUsers_;

    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    /// Destroyed this frame. Their memory waits for its end, since the code that destroyed them may be their own.
    std::vector<std::unique_ptr<Tracked>> remains_;
};

}  // namespace tandril
