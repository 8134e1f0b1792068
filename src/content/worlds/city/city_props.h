#pragma once

#include "content/worlds/stretch.h"

namespace tandril::content::city {

inline constexpr Paint kGlass = 0x58b0f0;
inline constexpr Paint kBrick = 0xcc5e42;
inline constexpr Paint kTaxi = 0xffcc22;
inline constexpr Paint kConcrete = 0xd8d6d4;
inline constexpr Paint kSteel = 0x3c4a64;
inline constexpr Paint kWhite = 0xfafaf4;
inline constexpr Paint kRed = 0xec4438;
inline constexpr Paint kGreen = 0x24a468;
inline constexpr Paint kLeaves = 0x4cb450;
inline constexpr Paint kLamplight = Glow(0xfff2b8);

/// The fronts of these are at the pen, and they reach back toward +x.
void Shop(const Plot& plot, Dice& dice);
void GlassTower(const Plot& plot, Dice& dice);
void House(const Model& m, Dice& dice);

/// Its arm reaches toward the road.
void StreetLamp(const Model& m);
void TrafficLight(const Model& m);
void Hydrant(const Model& m);
void Mailbox(const Model& m, Paint paint);
void Bench(const Model& m);
void GlobeLamp(const Model& m);
void Fountain(const Model& m);
void BalloonCart(const Model& m, Dice& dice);
void BigWheel(const Model& m);

/// A road sign with an arrow that points ahead, on the pen's xy plane.
void ArrowSign(const Model& m, Vec2 size, Paint paint);
void Flyover(const Model& m, Dice& dice);
void Gate(const Model& m);

}  // namespace tandril::content::city
