#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/scene/event.h"

namespace tandril::BVUtils {

/// A vector with five more operations, each of which raises OnChangeEvent once it is done. The vector's own operations
/// raise nothing.
template <typename T>
class EventList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    void Add(T item) {
        this->push_back(std::move(item));
        OnChangeEvent.Raise();
    }

    void AddRange(std::vector<T> items) {
        this->insert(this->end(), items.begin(), items.end());
        OnChangeEvent.Raise();
    }

    /// Raises the event even when the item is not there.
    void Remove(const T& item) {
        if (const auto found = std::find(this->begin(), this->end(), item); found != this->end()) this->erase(found);
        OnChangeEvent.Raise();
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }

    /// Throws std::out_of_range, and raises nothing, when the range is not within the list.
    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0 || count > static_cast<int>(this->size()) - index) {
            throw std::out_of_range("EventList: the range to remove lies outside the list");
        }
        this->erase(this->begin() + index, this->begin() + index + count);
        OnChangeEvent.Raise();
    }

    Event<> OnChangeEvent;
};

}  // namespace tandril::BVUtils
