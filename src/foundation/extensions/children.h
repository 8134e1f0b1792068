#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tandril::TransformExtension {

/// The direct children, last first. Beware the flag, whose sense is the opposite of its name: true leaves the inactive
/// ones out.
std::vector<SceneObject*> AllChildren(const SceneObject& transform, bool includeInactive);

template <typename T>
std::vector<T*> AllChildrenOfType(const SceneObject& transform, bool includeInactive) {
    std::vector<T*> components;
    for (const SceneObject* child : AllChildren(transform, includeInactive)) {
        if (T* component = child->Get<T>()) components.push_back(component);
    }
    return components;
}

}  // namespace tandril::TransformExtension
