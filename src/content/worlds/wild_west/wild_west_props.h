#pragma once

#include "content/worlds/stretch.h"

namespace tandril::content::wild_west {

inline constexpr Paint kRust = 0xc85a34;
inline constexpr Paint kTimber = 0xa87044;
inline constexpr Paint kDarkTimber = 0x6c4228;
inline constexpr Paint kCream = 0xfcecc8;
inline constexpr Paint kBarnRed = 0xc43c30;
inline constexpr Paint kIron = 0x3c3c4c;
inline constexpr Paint kBrass = 0xffc440;
inline constexpr Paint kStraw = 0xf0c858;
inline constexpr Paint kLamplight = Glow(0xffd070);

/// Its porch is at the pen and it reaches back toward +x.
void FalseFront(const Plot& plot, Dice& dice);
void WaterTower(const Model& m);
void Barn(const Model& m);
void Windmill(const Model& m);
void Gate(const Model& m);

void Barrel(const Model& m);
void CoveredWagon(const Model& m);
/// Faces the runner.
void Locomotive(const Model& m);
void MineCart(const Model& m, Dice& dice);
void TelegraphPole(const Model& m);
/// Hangs from the pen.
void OilLamp(const Model& m);

void Cactus(const Model& m, Dice& dice);
/// Faces the pen's -x.
void Cow(const Model& m, Paint hide);
/// A flat-topped rock in coloured layers.
void Mesa(const Model& m, Dice& dice, float radius, float height);

}  // namespace tandril::content::wild_west
