/*
 * Creates filled vectors, draws random elements and shuffles lists in place, taking its chance
 * from Random::Range.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/math/random.h"

namespace tandril::Extensions::Ilist::IListExtension {

template <typename T>
std::vector<T> CreateArrayWithDefault(int length, const T& defaultValue) {
    if (length < 0) throw std::out_of_range("CreateArrayWithDefault: the length is negative");
    return std::vector<T>(static_cast<std::size_t>(length), defaultValue);
}

template <typename List>
auto GetRandom(const List& list) {
    // An empty list has no valid index to draw, so it is refused before the call to Range.
    if (list.empty()) throw std::out_of_range("GetRandom: the list is empty");
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

template <typename List>
void Shuffle(List& list) {
    // Each pass swaps a random one of the first `count` elements, possibly the last itself, into
    // place `count - 1`, which later passes leave alone.
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[Random::Range(0, count)], list[count - 1]);
    }
}

}  // namespace tandril::Extensions::Ilist::IListExtension
