#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace tandril {

// The observers of one level record. They add and remove themselves, and may do so while being notified.
template <typename Observer>
class Subscribers {
public:
    void Add(Observer& observer) { observers_.push_back(&observer); }
    void Remove(Observer& observer) { std::erase(observers_, &observer); }
    bool Contains(const Observer& observer) const { return Holds(&observer); }
    std::size_t Count() const { return observers_.size(); }

    template <typename Action>
    void ForEach(Action action) const {
        for (Observer* observer : std::vector(observers_)) {
            if (Holds(observer)) {
                action(*observer);
            }
        }
    }

    template <typename Handler, typename... Args>
    void Notify(Handler handler, const Args&... args) const {
        ForEach([&](Observer& observer) { (observer.*handler)(args...); });
    }

private:
    bool Holds(const Observer* observer) const { return std::ranges::find(observers_, observer) != observers_.end(); }

    std::vector<Observer*> observers_;
};

// The records placed on a tile or an obstacle, in order. Assigning one list to another makes both name the same list.
template <typename Record>
class RecordList {
public:
    using Pointer = std::shared_ptr<Record>;

    auto begin() const { return records_->cbegin(); }
    auto end() const { return records_->cend(); }
    std::size_t size() const { return records_->size(); }
    bool empty() const { return records_->empty(); }
    const Pointer& operator[](std::size_t index) const { return records_->at(index); }

    template <typename... Args>
    Pointer Append(const Args&... args) {
        return records_->emplace_back(std::make_shared<Record>(args...));
    }

    // Hands the record over, or nothing when the list does not hold it.
    Pointer Take(const Record& record) {
        const auto found = std::ranges::find(*records_, &record, &Pointer::get);
        if (found == records_->end()) {
            return nullptr;
        }
        Pointer taken = *found;
        records_->erase(found);
        return taken;
    }

private:
    std::shared_ptr<std::vector<Pointer>> records_ = std::make_shared<std::vector<Pointer>>();
};

// Stores the value and says whether that changed anything.
template <typename T>
bool StoreIfChanged(T& field, T value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

inline bool StoreIfChanged(Vec3& field, Vec3 value) {
    if (NearlyEqual(field, value)) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace tandril
