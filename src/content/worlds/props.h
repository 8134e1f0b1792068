#pragma once

#include "content/worlds/stretch.h"

/// Props that more than one theme uses. Each stands on its pen's origin, at the scale of a hero 1.1 tall.
namespace tandril::content {

/// A round-headed tree about 4 tall.
void Tree(const Model& m, Dice& dice, Paint leaves, Paint bark = 0x7a4e32);
/// Leans toward the pen's +x; about 4.5 tall.
void Palm(const Model& m, Dice& dice, Paint leaves);
void Bush(const Model& m, Dice& dice, Paint leaves);
/// A rosette of arching leaves, each `length` long.
void Fronds(const Model& m, Dice& dice, int count, float length, Paint leaves);
void Grass(const Model& m, Dice& dice, Paint blades);
void Flowers(const Model& m, Dice& dice, Paint petals);
void Boulder(const Model& m, Dice& dice, Paint stone);
/// Water in a rim of stones, with lily pads.
void Pond(const Model& m, Dice& dice, Vec2 radii, Paint water, Paint stone);

void Jar(const Model& m, Paint clay, Paint band);
/// About 0.7 tall.
void Flame(const Model& m);
/// A bowl of fire on a foot, about 1.2 tall.
void Brazier(const Model& m, Paint foot, Paint bowl);
/// Striped cloth that slopes from the pen down toward the road, with a scalloped edge.
void Awning(const Model& m, float length, float reach, Paint first, Paint second);
/// A sagging cord with `count` points along it to hang things from.
std::vector<Model> Cord(const Model& m, Vec3 from, Vec3 to, float sag, int count, Paint paint);
/// Pennants on a cord across the road, at the pen's height.
void Bunting(const Model& m, float halfWidth, const Points<Paint>& paints);

/// For skylines: fills the shape below a line that runs from left to right.
void Ridge(const Model& m, const Points<Vec2>& line, Paint paint);
/// For skylines: a trapezium that stands on `base`.
void Tier(const Model& m, Vec2 base, float bottomWidth, float topWidth, float height, Paint paint);

}  // namespace tandril::content
