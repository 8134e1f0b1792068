#pragma once

namespace tandril {

// What a rewarded video pays.
enum class RewardType {
    none = 0,
    basicCoins = 1,
    basicGem = 2,
    freeCharacter = 3,
    basicRez = 4,
    doubleCoins = 5,
    InvisFree = 6,
    BasicChest = 8,
    LasersFree = 9,
    SpinWheel = 10,
    Character = 11,
    doubleDailyLogin = 13,
    colourGem = 14,
    randomGem = 15,
};

}  // namespace tandril
