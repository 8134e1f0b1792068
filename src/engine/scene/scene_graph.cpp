/*
 * Decides when the hooks of components run and when objects and their components go away. Changes
 * of enabling and activity end in Refresh, which compares a component's flags with its live state
 * and calls the hooks for the difference. RunFirstFrames enters newly live components into the
 * lists that the per-frame functions walk. Destruction has stages: the last hooks run, then the
 * Refs are emptied, and FinishDestruction frees the memory at the end.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

namespace tandril {

// Never destroyed: the host empties it while the services that the last hooks need are still there.
SceneGraph& SceneGraph::Get() {
    static auto* graph = new SceneGraph;
    return *graph;
}

SceneObject& SceneGraph::NewObject(SceneObject* parent) {
    if (parent && !parent->IsAlive()) throw std::logic_error("A destroyed object cannot be given a child");
    auto* object = new SceneObject;
    object->parent_ = parent;
    // Set directly, without RefreshActivity, since a new object has no components to notify.
    object->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    ChildrenOf(parent).push_back(object);
    ++objectCount_;
    return *object;
}

// Moves the object between child lists but leaves the activity flags as they were; RefreshActivity
// brings them up to date. The check comes first, so a throw leaves the tree unchanged.
void SceneGraph::Relink(SceneObject& object, SceneObject* parent) {
    if (parent && !parent->IsAlive()) throw std::logic_error("A destroyed object cannot be given a child");
    std::erase(ChildrenOf(object.parent_), &object);
    object.parent_ = parent;
    ChildrenOf(parent).push_back(&object);
}

void SceneGraph::Admit(Component& component) {
    // Broadcast sorts by this number, so its hooks run in order of admission, not of place in the
    // tree.
    component.order_ = nextOrder_++;
    if (buildDepth_ > 0) {
        component.held_ = true;
        held_.emplace_back(component);
    } else {
        Refresh(component);
    }
}

// Builds may nest, and only the outermost releases the held components, so that all are wired
// before any hook runs. If build throws, whatever it had admitted is still released.
void SceneGraph::Build(const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        if (--buildDepth_ == 0) ReleaseHeld();
        throw;
    }
    if (--buildDepth_ == 0) ReleaseHeld();
}

void SceneGraph::ReleaseHeld() {
    // Takes the list away first, because the hooks below may run another Build that fills held_
    // again.
    const auto released = std::exchange(held_, {});
    for (Component* component : released) {
        // Every hold is lifted before the first hook, so a hook that touches another of these
        // components finds it ready.
        if (component) component->held_ = false;
    }
    for (Component* component : released) {
        if (component) Refresh(*component);
    }
}

// All flags change before any hook runs, so that a hook sees the whole tree in its new state.
void SceneGraph::RefreshActivity(SceneObject& object) {
    const bool wasActive = object.activeInHierarchy_;
    PropagateActivity(object, !object.parent_ || object.parent_->activeInHierarchy_);
    // Without a change in the object's own flag nothing beneath it has changed either, and no hook
    // is due.
    if (object.activeInHierarchy_ != wasActive) RefreshTree(object);
}

void SceneGraph::PropagateActivity(SceneObject& object, bool parentActive) {
    const bool active = parentActive && object.activeSelf_ && !object.dying_;
    // The flags below follow from this one, so the descent can end here.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (SceneObject* child : object.children_) PropagateActivity(*child, active);
}

// Walks by index, here and below, because a hook may add to the list that is being walked.
void SceneGraph::RefreshTree(SceneObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
    const auto& children = object.children_;
    for (std::size_t i = 0; i < children.size();) {
        SceneObject* child = children[i];
        RefreshTree(*child);
        // A hook that moves or destroys a child shifts the rest. Starting over misses none, and repeats no hook.
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

// Brings one component in line with its flags; calling it without a change does nothing. On an
// active object an enabled component gets OnCreated and then OnEnabled, while a disabled one gets
// only OnCreated, and OnEnabled once it is enabled.
void SceneGraph::Refresh(Component& component) {
    if (component.held_) return;
    // Asked afresh each time, because OnCreated may deactivate or destroy the object.
    const auto isActive = [&] { return component.object_->activeInHierarchy_ && !component.dying_; };

    if (isActive() && !component.created_) {
        // Set before the hook, like live_ below, so that a hook leading back here does not run
        // twice.
        component.created_ = true;
        CallHook(component, "OnCreated", &Component::OnCreated);
    }
    // Routines depend on the object's activity, not on enabled_: a disabled component on an active
    // object keeps them.
    if (!isActive()) component.StopAllRoutines();

    const bool live = component.created_ && component.enabled_ && isActive();
    if (live == component.live_) return;
    component.live_ = live;
    if (live) {
        if (!component.started_) unstarted_.emplace_back(component);
        CallHook(component, "OnEnabled", &Component::OnEnabled);
    } else {
        CallHook(component, "OnDisabled", &Component::OnDisabled);
    }
}

void SceneGraph::RunFirstFrames() {
    // The size is read anew each time, so components that a hook enables get their first frame in
    // this same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        // A component switched off and on before its first frame is listed twice, and started_
        // makes the second entry count for nothing. One that is off now is dropped here and listed
        // again when next enabled.
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        // The entry stays until the component is destroyed; while it is disabled, RunEach passes
        // over it.
        if (component->frameHooks_.frame) frameUsers_.push_back(component);
        if (component->frameHooks_.lateFrame) lateFrameUsers_.push_back(component);
        if (component->frameHooks_.gui) guiUsers_.push_back(component);
        CallHook(*component, "OnFirstFrame", &Component::OnFirstFrame);
    }
    unstarted_.clear();
}

// RunFirstFrames and FinishDestruction change these lists, so neither may be called from a hook
// during this walk.
void SceneGraph::RunEach(const std::vector<Component*>& components, const char* name, void (Component::*hook)()) {
    for (Component* component : components) {
        if (component->live_) CallHook(*component, name, hook);
    }
}

void SceneGraph::RunFrames() {
    RunEach(frameUsers_, "OnFrame", &Component::OnFrame);
}
void SceneGraph::RunLateFrames() {
    RunEach(lateFrameUsers_, "OnLateFrame", &Component::OnLateFrame);
}
void SceneGraph::RunGui() {
    RunEach(guiUsers_, "OnGui", &Component::OnGui);
}

bool SceneGraph::HasGui() const {
    return std::any_of(guiUsers_.begin(), guiUsers_.end(), [](const Component* user) { return user->live_; });
}

void SceneGraph::Broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Component*> components;
    for (const SceneObject* root : roots_) root->Collect(components, Inactive::Skip);
    std::sort(components.begin(), components.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
    for (Component* component : components) {
        // Checked at the moment of the call, because an earlier hook may have deactivated or
        // destroyed this one since it was collected.
        if (component->created_ && !component->dying_ && component->object_->activeInHierarchy_) {
            CallHook(*component, "an application hook", hook);
        }
    }
}

void SceneGraph::DestroyNow(SceneObject& object) {
    if (object.dying_ || !object.IsAlive()) return;
    // Makes RefreshActivity count the object as inactive, so the whole subtree gets its OnDisabled
    // before the first OnDestroyed.
    object.dying_ = true;
    RefreshActivity(object);
    SayFarewell(object);
    // One of those hooks may have destroyed an ancestor, and this object with it.
    if (!object.IsAlive()) return;
    std::erase(ChildrenOf(object.parent_), &object);
    object.parent_ = nullptr;
    Bury(object);
}

void SceneGraph::DestroyNow(Component& component) {
    SayFarewell(component);
    // Its last hook may have destroyed the object that owns it, which has already expired this
    // component.
    if (!component.IsAlive()) return;
    component.Expire();
    auto& components = component.object_->components_;
    const auto place =
        std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
    // Out of its object but still in memory, so plain pointers to it hold until FinishDestruction.
    remains_.push_back(std::move(*place));
    components.erase(place);
}

void SceneGraph::SayFarewell(SceneObject& object) {
    // Set on each child as the walk reaches it, so a DestroyNow for it from a hook returns at
    // once.
    object.dying_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i) SayFarewell(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i) SayFarewell(*object.children_[i]);
}

void SceneGraph::SayFarewell(Component& component) {
    // However many paths lead here, a component takes its leave once.
    if (std::exchange(component.dying_, true)) return;
    // With dying_ set this stops its routines and, if it was live, calls OnDisabled before
    // OnDestroyed.
    Refresh(component);
    if (component.created_) CallHook(component, "OnDestroyed", &Component::OnDestroyed);
}

// Empties the Refs to the whole subtree, then hands each object to remains_, which keeps its
// memory for now.
void SceneGraph::Bury(SceneObject& object) {
    for (const auto& component : object.components_) component->Expire();
    for (SceneObject* child : object.children_) Bury(*child);
    object.Expire();
    --objectCount_;
    remains_.emplace_back(&object);
}

void SceneGraph::FinishDestruction() {
    Routines::Sweep();
    // Last hooks and destructors may destroy more.
    while (!doomedObjects_.empty() || !doomedComponents_.empty() || !remains_.empty()) {
        // Hooks may doom more while this runs; those land in the emptied list and are handled in
        // the next round.
        for (Component* component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyNow(*component);
        }
        for (SceneObject* object : std::exchange(doomedObjects_, {})) {
            if (object) DestroyNow(*object);
        }
        for (auto* users : {&frameUsers_, &lateFrameUsers_, &guiUsers_}) {
            // These lists hold plain pointers, which must go before the memory does.
            std::erase_if(*users, [](const Component* user) { return !user->IsAlive(); });
        }
        // The last hooks have ended more routines, whose locals must be destroyed while their
        // hosts still exist.
        Routines::Sweep();
        std::exchange(remains_, {}).clear();
    }
}

// With evenKept false, roots marked to outlast a load are spared. Destruction is completed before
// this returns.
void SceneGraph::DestroyRoots(bool evenKept) {
    for (SceneObject* root : roots_) {
        if (evenKept || !root->keptAcrossLoads_) DestroyLater(*root);
    }
    FinishDestruction();
}

void SceneGraph::UnloadScene() {
    DestroyRoots(false);
}
void SceneGraph::DestroyAll() {
    DestroyRoots(true);
}

}  // namespace tandril
