#pragma once

#include "content/worlds/stretch.h"

namespace tandril::content::china {

inline constexpr Paint kVermilion = 0xd9402c;
inline constexpr Paint kGold = 0xffc445;
inline constexpr Paint kJade = 0x2fa584;
inline constexpr Paint kSlate = 0x47699a;
inline constexpr Paint kAmber = 0xee9630;
inline constexpr Paint kPlaster = 0xfff1da;
inline constexpr Paint kTimber = 0x6e3524;
inline constexpr Paint kStone = 0xc4b8ac;
inline constexpr Paint kPaper = Glow(0xffd98a);

/// A hipped roof with upswept corners, whose eaves are at the pen's height. `size` is (x, z).
void Roof(const Model& m, Vec2 size, float height, Paint tiles);
/// Hangs from the pen.
void Lantern(const Model& m, Paint paper = 0xff4a30);
/// A post whose lantern hangs toward the road.
void LanternPost(const Model& m);
void StoneLantern(const Model& m);
/// A round medallion that faces the runner.
void Medallion(const Model& m, float radius);
/// Hangs from the pen and faces the runner.
void Banner(const Model& m, Dice& dice, float height, Paint cloth);
void GuardianLion(const Model& m);

/// Its front is at the pen and it reaches back toward +x.
void ShopHouse(const Plot& plot, Dice& dice);
void Pagoda(const Model& m, int storeys, Paint tiles);
void Pavilion(const Model& m, Paint tiles);
void Watchtower(const Model& m);
void Gate(const Model& m);
void Bamboo(const Model& m, Dice& dice);

}  // namespace tandril::content::china
