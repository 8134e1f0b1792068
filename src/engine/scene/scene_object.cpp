/*
 * Keeps the tree of scene objects: their poses, layers, activity, sibling order and lookups by
 * name. The local pose is what is stored, and the world matrix is a cache: setters mark a subtree
 * stale, and the next read rebuilds it down from the parent. Changes of parent, activity and
 * lifetime pass through SceneGraph, which also holds the list that serves as the siblings of
 * parentless objects.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/scene_graph.h"

namespace tandril {
namespace {

// Lengths carry no sign, so an axis scaled by -2 reports 2.
Vec3 AxisLengths(const Mat4& matrix) {
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

// An axis scaled to nothing has no inverse; whatever lies along it is left as it is.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    // For example, (6, 5, 8) with a scale of (2, 0, 4) becomes (3, 5, 2).
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) value[axis] /= scale[axis];
    }
    return value;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = SceneGraph::Get().NewObject(parent);
    object.name_ = std::move(name);
    // Copied once, here: a later change of the parent's layer reaches children only through
    // SetLayerOfTree.
    if (parent) object.layer_ = parent->layer_;
    return object;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range(fmt::format("There is no layer {}: was a mask passed?", layer));
    layer_ = layer;
}

void SceneObject::SetLayerOfTree(int layer) {
    SetLayer(layer);
    for (SceneObject* child : children_) child->SetLayerOfTree(layer);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Only the object's own flag changes here; whether it is active in the hierarchy also depends
    // on its ancestors, which RefreshActivity takes into account.
    activeSelf_ = active;
    SceneGraph::Get().RefreshActivity(*this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // Passing the current parent returns early, so it does not move the object to the end of its
    // siblings.
    if (parent == parent_ || !IsAlive()) return;
    // A cycle would leave recursive walks such as Root and MarkMoved without an end.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", name_));

    // The world pose and the old parent's scale have to be read before Relink, while they still
    // come through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 oldScale = parent_ ? AxisLengths(parent_->WorldMatrix()) : kOne;
    SceneGraph::Get().Relink(*this, parent);
    // Needed for either value of keep: even an unchanged local pose gives a new world matrix under
    // another parent.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A local scale of 3 under a parent scaled by 2 becomes 3 * 2 / 4 = 1.5 under one scaled
        // by 4.
        SetLocalScale(Unscaled(localScale_ * oldScale, parent ? AxisLengths(parent->WorldMatrix()) : kOne));
    }
    // Comes last, so that anything the change of activity sets off finds the final pose.
    SceneGraph::Get().RefreshActivity(*this);
}

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has {} children, so no child {}", name_, ChildCount(), index));
    }
    return *children_[index];
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = SceneGraph::Get().ChildrenOf(parent_);
    // An object missing from the list would get the number of siblings as its index.
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SceneGraph::Get().ChildrenOf(parent_);
    if (std::erase(siblings, this) == 0) return;
    // The index counts places with this object already taken out: among four siblings, 9 is
    // clamped to 3, which is the last place.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Follows the first child whose name matches and never backs up: if two children are called
// "Body", "Body/Head" looks only in the first. Inactive children count too, and "Body/" gives Body
// itself, since an empty path ends the walk.
SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const auto slash = path.find('/');
    for (SceneObject* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

// Goes depth first, so a match deep under the first child wins over the second child itself. The
// object's own name is not compared.
SceneObject* SceneObject::FindDescendant(std::string_view name) {
    for (SceneObject* child : children_) {
        if (child->name_ == name) return child;
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkMoved();
}

// Multiplies the rotations up the chain instead of reading them from the world matrix, whose axes
// also carry scale.
Quat SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate equals the inverse only for a unit quaternion, so rotations must stay
    // normalized.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

// Undoes each level's pose in turn; an inverted matrix would lose precision far down the track.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // The outermost ancestor is undone first. Under an unrotated root at (10, 0, 0) with a scale
    // of 2, the world point (14, 0, 0) becomes (4, 0, 0) and then (2, 0, 0).
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Unscaled(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void SceneObject::Send(void (Component::*hook)()) {
    // Uses an index and reads the size anew each time, because a hook may add components and so
    // reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->live_) SceneGraph::CallHook(*components_[i], "a message", hook);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks) {
    // The owner and the frame hooks must be set before Admit, which may create the component at
    // once.
    component->object_ = this;
    component->frameHooks_ = hooks;
    components_.push_back(std::move(component));
    SceneGraph::Get().Admit(*components_.back());
}

// The descendants of a stale object are stale already, which keeps repeated moves cheap.
void SceneObject::MarkMoved() {
    if (worldStale_) return;
    worldStale_ = true;
    for (SceneObject* child : children_) child->MarkMoved();
}

void SceneObject::UpdateWorld() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    const Mat4 local{Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1)};
    // Asking for the parent's matrix refreshes the parent first, so a fresh object never has a
    // stale ancestor. The early return in MarkMoved relies on that.
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldStale_ = false;
    // Counts rebuilds, not moves: three moves with no read between them raise it by one.
    ++poseVersion_;
}

void Destroy(SceneObject* object) {
    if (object) SceneGraph::Get().DestroyLater(*object);
}

void DestroyNow(SceneObject* object) {
    if (object) SceneGraph::Get().DestroyNow(*object);
}

}  // namespace tandril
