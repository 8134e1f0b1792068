#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/ref.h"

namespace tandril {

/// Names one handler of an Event; 0 names none.
using Subscription = int;

/// A list of handlers, called in the order in which they subscribed. A handler may subscribe, unsubscribe, raise the
/// event again or destroy it; one that is added during a call first runs at the next.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Subscription Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }
    /// The handler leaves by itself when its owner is destroyed, so it may capture the owner's `this`.
    Subscription Subscribe(const Tracked* owner, Handler handler) { return Add(owner, std::move(handler)); }
    template <typename Owner, typename Base>
    Subscription Subscribe(Owner* owner, void (Base::*method)(Args...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(Subscription id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    void UnsubscribeAll(const Tracked* owner) {
        RemoveIf([owner](const Entry& entry) { return entry.owned && entry.owner.Get() == owner; });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasSubscribers() const {
        return entries_ &&
               std::any_of(entries_->begin(), entries_->end(), [](const auto& entry) { return entry->IsLive(); });
    }

    /// An exception ends only the handler that threw it.
    void Raise(Args... args) const {
        const auto entries = entries_;
        if (!entries) return;
        for (const auto& entry : *entries) {
            if (entry->IsLive()) Guarded("an event handler", [&] { entry->handler(args...); });
        }
    }

private:
    struct Entry {
        Subscription id;
        Ref<const Tracked> owner;
        bool owned;
        Handler handler;
        bool removed = false;

        bool IsLive() const { return !removed && (!owned || owner); }
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // A change makes a new list, so a Raise in progress keeps walking the old one.
    std::shared_ptr<Entries> LiveEntries() const {
        auto live = std::make_shared<Entries>();
        if (!entries_) return live;
        for (const auto& entry : *entries_) {
            if (entry->IsLive()) live->push_back(entry);
        }
        return live;
    }

    Subscription Add(const Tracked* owner, Handler handler) {
        if (!handler) return 0;
        entries_ = LiveEntries();
        entries_->push_back(std::make_shared<Entry>(Entry{++lastId_, owner, owner != nullptr, std::move(handler)}));
        return lastId_;
    }

    template <typename Predicate>
    void RemoveIf(Predicate matches) {
        if (!entries_) return;
        for (const auto& entry : *entries_) entry->removed = entry->removed || matches(*entry);
        entries_ = LiveEntries();
    }

    std::shared_ptr<Entries> entries_;
    Subscription lastId_ = 0;
};

}  // namespace tandril
