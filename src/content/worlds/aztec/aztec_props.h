#pragma once

#include "content/worlds/stretch.h"

namespace tandril::content::aztec {

inline constexpr Paint kStone = 0xbcbc9c;
inline constexpr Paint kDarkStone = 0x8a947a;
inline constexpr Paint kMoss = 0x6fa848;
inline constexpr Paint kJungle = 0x2f9a4e;
inline constexpr Paint kTurquoise = 0x26c9bc;
inline constexpr Paint kTerracotta = 0xd65a36;
inline constexpr Paint kGold = 0xffc93c;
inline constexpr Paint kShadow = 0x2c3430;
inline constexpr Paint kRope = 0xe0bc7c;
inline constexpr Paint kWood = 0x8a5a34;

/// A band of stepped frets, flat on the pen's xy plane.
void Fret(const Model& m, float width, float height, Paint ground, Paint pattern);
/// A mask about a unit square, on the pen's xy plane.
void Mask(const Model& m, Paint face, Paint eyes);
/// A golden sun with a face, on the pen's xy plane.
void SunStone(const Model& m, float radius);

void CarvedHead(const Model& m, Dice& dice);
void Totem(const Model& m, Dice& dice);
/// Looks at the runner.
void SerpentHead(const Model& m);
/// A stepped pyramid with a shrine on top and stairs toward the runner and the road.
void Temple(const Model& m, Dice& dice, float width, int tiers);
void Gate(const Model& m);
/// Hangs from the pen.
void Vine(const Model& m, Dice& dice, float length);
/// Falls toward the runner from `height` above the pen, into foam.
void Waterfall(const Model& m, Dice& dice, float width, float height);
void GiantFlower(const Model& m, Dice& dice, Paint petals);

}  // namespace tandril::content::aztec
