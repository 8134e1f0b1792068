#pragma once

#include <memory_resource>
#include <vector>

namespace tandril::content {

/// Reuses the memory of the last few lists. Tiles are sculpted in the middle of a run, and each takes thousands.
template <class T>
struct ScratchAllocator {
    using value_type = T;

    ScratchAllocator() = default;
    template <class Other>
    ScratchAllocator(const ScratchAllocator<Other>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Pool().allocate(count * sizeof(T), alignof(T))); }
    void deallocate(T* items, std::size_t count) { Pool().deallocate(items, count * sizeof(T), alignof(T)); }
    bool operator==(const ScratchAllocator&) const = default;

private:
    static std::pmr::memory_resource& Pool() {
        static auto* pool = new std::pmr::unsynchronized_pool_resource(
            {.max_blocks_per_chunk = 16, .largest_required_pool_block = 16 << 10});
        return *pool;
    }
};

/// A list that lives only while one shape is drawn.
template <class T>
using ScratchList = std::vector<T, ScratchAllocator<T>>;

}  // namespace tandril::content
