#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace tandril {

class SceneObject;

/// The editor objects that show one list of records, in the same order. Their parent owns it.
template <typename Child>
class ChildList {
public:
    auto begin() const { return children_.begin(); }
    auto end() const { return children_.end(); }
    std::size_t size() const { return children_.size(); }
    bool empty() const { return children_.empty(); }
    Child& operator[](std::size_t index) const { return *children_.at(index); }

    /// The child is shown at once when its parent has a model.
    Child& Add(auto& parent, const auto& record, SceneObject* parentModel) {
        Child& child = *children_.emplace_back(std::make_unique<Child>(parent, record));
        if (parentModel) child._AddToScene(parentModel, kZero);
        return child;
    }

    void AddAll(auto& parent, const auto& records) {
        for (const auto& record : records) Add(parent, record, nullptr);
    }

    /// False when no child shows that record.
    bool Remove(const auto& record) {
        const auto found = std::ranges::find_if(children_, [&](const auto& child) { return child->Data == record; });
        if (found == children_.end()) return false;
        (*found)->_RemoveFromScene();
        children_.erase(found);
        return true;
    }

private:
    std::vector<std::unique_ptr<Child>> children_;
};

}  // namespace tandril
