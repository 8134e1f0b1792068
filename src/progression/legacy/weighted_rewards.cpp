/*
 * Picks an item at random in proportion to its weight, by walking the list until a drawn number
 * falls inside one.
 */
#include "progression/legacy/weighted_rewards.h"

#include <stdexcept>

#include "engine/math/random.h"

namespace tandril::GetRandomFromWeightedList {

float GetTotalWeight(std::span<WeightedInterface* const> items) {
    float total = 0;
    for (const WeightedInterface* item : items) total += item->Chance();
    return total;
}

WeightedInterface& GetRandomItem(std::span<WeightedInterface* const> items) {
    if (items.empty()) throw std::invalid_argument("GetRandomItem: there is nothing to draw from");
    float draw = Random::Range(0.0f, GetTotalWeight(items));
    for (WeightedInterface* item : items) {
        if (item->Chance() > draw) return *item;
        draw -= item->Chance();
    }
    // Reached when no item exceeds what is left of the draw, such as when the weights are all
    // zero.
    return *items.front();
}

}  // namespace tandril::GetRandomFromWeightedList
