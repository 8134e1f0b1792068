#pragma once

#include <span>

#include "progression/legacy/tokens.h"

namespace tandril {

// Something that can be drawn by chance.
class WeightedInterface {
public:
    virtual ~WeightedInterface() = default;

    virtual float Chance() const = 0;
    virtual void SetChance(float value) = 0;
};

namespace GetRandomFromWeightedList {

float GetTotalWeight(std::span<WeightedInterface* const> items);
// Throws when there are no items.
WeightedInterface& GetRandomItem(std::span<WeightedInterface* const> items);

}  // namespace GetRandomFromWeightedList

// The chance of being given one kind of token, which is nil once its counter is full. The counter must outlive it.
class TokenRewards : public WeightedInterface {
public:
    TokenRewards(Tokens& counter, float weight) : chance(weight), token(&counter) {}

    float Chance() const override { return GetChance(); }
    void SetChance(float value) override { chance = value; }
    float GetChance() const { return token->CanReceive() ? chance : 0; }

    float chance;
    Tokens* token;
};

// The chance of one prize of a mystery card.
class CardRewards : public WeightedInterface {
public:
    enum class RewardType {
        coins5k,
        coins2k,
        coins500,
        coins100,
        gems5,
        gems3,
        gems50,
        premium2,
        premium5,
        premium10,
        premium100,
        headStart1,
        scoreBoost1,
        helmets3,
        characterToken,
        FreeGoldBars,
        premium1
    };

    CardRewards(RewardType reward, float weight) : chance(weight), Reward(reward) {}

    float Chance() const override { return chance; }
    void SetChance(float value) override { chance = value; }

    float chance;
    RewardType Reward;
};

}  // namespace tandril
