/*
 * Copies an object's children into a list of its own in reverse order, so reordering them later
 * leaves the list as it was.
 */
#include "foundation/extensions/children.h"

namespace tandril::TransformExtension {

std::vector<SceneObject*> AllChildren(const SceneObject& transform, bool includeInactive) {
    std::vector<SceneObject*> children(transform.Children().rbegin(), transform.Children().rend());
    if (includeInactive) std::erase_if(children, [](const SceneObject* child) { return !child->ActiveSelf(); });
    return children;
}

}  // namespace tandril::TransformExtension
