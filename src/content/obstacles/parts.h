#pragma once

#include "content/kit/model.h"

// What the obstacles of more than one theme are made from. Each stands on its pen's origin and faces -z.
namespace tandril::content::parts {

inline constexpr Paint kWhite = 0xfff8ea;
inline constexpr Paint kDark = 0x2b2735;
inline constexpr Paint kSteel = 0xb4bfcc;
inline constexpr Paint kGlass = 0x9fe4ff;
inline constexpr Paint kLamp = Glow(0xfff0a0);
inline constexpr Paint kWarning = 0xffcf1f;

// The board of an arch spans these heights: a sliding hero clears the first, and no jump clears the second.
inline constexpr float kArchBottom = 0.9f;
inline constexpr float kArchTop = 2.5f;
// The middle of a bar, which can be jumped as well as slid under.
inline constexpr float kBarHeight = 0.83f;
// Where the uprights of arches and bars stand.
inline constexpr float kPostX = 0.64f;

// Flat things, centred on the pen. The arrows are the same in every theme, so that they are learnt once.
void UpArrow(const Model& m, Paint paint = kWhite);
void DownArrow(const Model& m, Paint paint = kWhite);

void Roundel(const Model& m, float radius, Paint paint, int sides = 10);
void Stripes(const Model& m, Vec2 size, Paint first, Paint second);
void Star(const Model& m, int points, float outerRadius, float innerRadius, Paint paint);

void Barrel(const Model& m, float radius, float height, Paint staves, Paint hoops);
void Crate(const Model& m, Vec3 size, Paint boards, Paint battens);
void Trunk(const Model& m, float radius, float length, Paint bark, Paint core);  // lies along z
// A striped roof that falls toward the runner from the pen.
void Canopy(const Model& m, float width, float reach, Paint first, Paint second);

void Tyres(const Model& m, float wheelbase, float radius = 0.32f, float width = 1.36f);
void CartWheels(const Model& m, float radius, Paint rim, float track = 1.3f);  // one axle
void Headlamps(const Model& m);

// A closed body with windows all along it.
void Coach(const Model& m, float length, float height, Paint body, Paint band, bool leading = true);
void Car(const Model& m, float length, Paint body, Paint roof);
// Both give the pen for their load, on the middle of the bed: 1.25 wide, 0.7 up, and a truck's 2.5 long.
Model Truck(const Model& m, Paint cab, Paint bed);
Model Trailer(const Model& m, float length, Paint bed);

void Hydrant(const Model& m, Paint body, Paint caps);
void Bin(const Model& m, float length, Paint body, Paint lid);
// A striped board on feet, knee-high, with an arrow that says to jump.
void LowBarrier(const Model& m, Paint first, Paint second);

using Post = void (*)(const Model&, float height);
// Two posts and a board from kArchBottom up; gives the pen for the middle of the board's face.
Model BoardArch(const Model& m, Post post, Paint board, Paint border);
// Two posts and a bar with an arrow each way.
void SignedBar(const Model& m, Post post, Paint board, Paint arrows);

}  // namespace tandril::content::parts
