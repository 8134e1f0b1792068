#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tandril {

/// Base of whatever a Ref can point at. Each holds a slot in a table whose generation changes when it expires.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// False from the moment of destruction; the memory of a scene's objects lasts until the end of that frame.
    bool IsAlive() const { return slot_ != 0; }

protected:
    Tracked();
    /// Empties every Ref to this.
    void Expire();

private:
    template <typename T>
    friend class Ref;

    [[noreturn]] static void ThrowEmpty(const char* accessor);

    /// By slot. Slot 0 belongs to nothing, and empty Refs name it.
    static std::uint32_t* generations_;
    std::uint32_t slot_ = 0;
};

/// A handle that reads as empty once its target is destroyed. It converts to a plain pointer, which is good until
/// the end of the frame; T may be incomplete wherever a Ref is only stored, copied or tested.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const Tracked* tracked = target; tracked && tracked->IsAlive()) {
            target_ = target;
            slot_ = tracked->slot_;
            generation_ = Tracked::generations_[slot_];
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return Tracked::generations_[slot_] == generation_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    /// Both throw when the Ref is empty.
    T* operator->() const {
        T* target = Get();
        if (!target) Tracked::ThrowEmpty(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace tandril
