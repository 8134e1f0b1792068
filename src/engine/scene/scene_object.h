#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace tandril {

/// Whether a search looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };
/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a name, a pose relative to its parent, children and components. The scene owns it; everything
/// else holds a Ref.
class SceneObject final : public Tracked {
public:
    /// An empty, active object at its parent's origin, on its parent's layer.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& AddChild(std::string name) { return Create(std::move(name), this); }

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }
    /// Empty unless set.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    /// 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    /// Becomes the last child; null makes it a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    SceneObject& Root();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Invalid once a child is added, moved or destroyed at once.
    std::span<SceneObject* const> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    /// The descendant at a path of names such as "Body/Head", or null.
    SceneObject* Find(std::string_view path);
    /// The first descendant of that name at any depth, or null.
    SceneObject* FindDescendant(std::string_view name);

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEulerAngles() const { return tandril::EulerAngles(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return tandril::EulerAngles(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    /// Both act in the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation_ * Euler(degrees))); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    const Mat4& WorldMatrix() const {
        if (worldStale_) UpdateWorld();
        return world_;
    }
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world matrix does, so that what is derived from it can be cached.
    std::uint32_t PoseVersion() const {
        if (worldStale_) UpdateWorld();
        return poseVersion_;
    }

    /// While a scene or template is being built, the component's hooks wait until all of it is wired. At any other
    /// time it is created at once if the object is active.
    template <typename T, typename... Args>
    T& Add(Args&&... args);
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    /// The first component of that class, or null.
    template <typename T>
    T* Get() const;
    /// Searches this object and then its descendants, depth first.
    template <typename T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <typename T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    /// Searches this object and then its ancestors.
    template <typename T>
    T* GetInParent() const;
    /// Calls a hook, such as &Component::OnClick, on each of this object's active and enabled components.
    void Send(void (Component::*hook)());

    /// The tree that this object belongs to survives the loading of another scene.
    void KeepAcrossLoads() { Root().keptAcrossLoads_ = true; }

private:
    friend class SceneGraph;

    SceneObject() = default;
    void Attach(std::unique_ptr<Component> component, Component::FrameHooks hooks);
    void MarkMoved();
    void UpdateWorld() const;
    template <typename T>
    void Collect(std::vector<T*>& found, Inactive inactive) const;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossLoads_ = false;
    bool dying_ = false;
    mutable bool worldStale_ = true;
    int layer_ = 0;
    mutable std::uint32_t poseVersion_ = 0;
    mutable Mat4 world_{1};
    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

/// Destroys the object and its descendants at the end of the frame. Null is ignored.
void Destroy(SceneObject* object);
/// Runs the last hooks, takes the tree out of the scene and empties its Refs now.
void DestroyNow(SceneObject* object);

template <typename T, typename... Args>
T& SceneObject::Add(Args&&... args) {
    // A hook that T leaves alone still has the type of Component's; one that T hides as private fails to match too.
    using Inherited = void (Component::*)();
    constexpr bool kNoFrame = requires {
        requires std::is_same_v<decltype(&T::OnFrame), Inherited>;
    };
    constexpr bool kNoLateFrame = requires {
        requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
    };
    constexpr bool kNoGui = requires {
        requires std::is_same_v<decltype(&T::OnGui), Inherited>;
    };

    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), {!kNoFrame, !kNoLateFrame, !kNoGui});
    return *component;
}

template <typename T>
T* SceneObject::Get() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
T* SceneObject::GetInChildren(Inactive inactive) const {
    if (T* own = Get<T>()) return own;
    for (const SceneObject* child : children_) {
        if (inactive == Inactive::Skip && !child->activeSelf_) continue;
        if (T* found = child->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetAllInChildren(Inactive inactive) const {
    std::vector<T*> found;
    Collect(found, inactive);
    return found;
}

template <typename T>
void SceneObject::Collect(std::vector<T*>& found, Inactive inactive) const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const SceneObject* child : children_) {
        if (inactive == Inactive::Include || child->activeSelf_) child->Collect(found, inactive);
    }
}

template <typename T>
T* SceneObject::GetInParent() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->GetInParent<T>() : nullptr;
}

}  // namespace tandril
