#pragma once

#include <algorithm>
#include <vector>

namespace tandril {

/// The enabled components of one class, for the engine module that steps, queries or draws them. A component adds
/// itself in OnEnabled and removes itself in OnDisabled; the list must not change while it is walked.
template <typename T>
class ActiveList {
public:
    static void Add(T* component) { items_.push_back(component); }
    static void Remove(T* component) { std::erase(items_, component); }
    /// In the order in which they were enabled.
    static const std::vector<T*>& All() { return items_; }

private:
    static inline std::vector<T*> items_;
};

}  // namespace tandril
