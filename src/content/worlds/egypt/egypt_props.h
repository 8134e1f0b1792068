#pragma once

#include "content/worlds/stretch.h"

namespace tandril::content::egypt {

inline constexpr Paint kSand = 0xf2d08e;
inline constexpr Paint kSandstone = 0xecc080;
inline constexpr Paint kLimewash = 0xfff2dc;
inline constexpr Paint kLapis = 0x2c5cc8;
inline constexpr Paint kFaience = 0x2cbcb8;
inline constexpr Paint kOchre = 0xd4502e;
inline constexpr Paint kGold = 0xffc93c;
inline constexpr Paint kBasalt = 0x34304a;
inline constexpr Paint kWood = 0x84542e;
inline constexpr Paint kPalmLeaf = 0x4caa4a;

/// A column of picture-writing that runs down from the pen, flat on its xy plane.
void Glyphs(const Model& m, Dice& dice, int count, float size);
/// A sun between two wings that reach `span` to each side, flat on the pen's xy plane.
void WingedSun(const Model& m, float span);

void LotusColumn(const Model& m, float height);
void Obelisk(const Model& m, Dice& dice, float height);
void Pyramid(const Model& m, float width);
/// The statues look at the runner.
void Sphinx(const Model& m);
void JackalStatue(const Model& m);
void Sarcophagus(const Model& m);
void Gate(const Model& m);

/// Its front is at the pen and it reaches back toward +x.
void BazaarHouse(const Plot& plot, Dice& dice);
void Tent(const Model& m, Paint stripe);
/// Faces the pen's -x.
void Camel(const Model& m, Paint blanket);
void Reeds(const Model& m, Dice& dice);
void SailingBoat(const Model& m);

}  // namespace tandril::content::egypt
