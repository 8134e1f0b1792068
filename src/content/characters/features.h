#pragma once

#include "content/characters/rig.h"

/// Faces and clothes that several looks share. Faces are drawn around the middle of the head, clothes around the hips.
namespace tandril::content::features {

inline constexpr Paint kInk = 0x1d1633;
inline constexpr Paint kWhite = 0xffffff;
inline constexpr Paint kGold = 0xffc82e;
inline constexpr Paint kSteel = 0xc3cedb;

/// The point of the face at (x, y), lifted off the skin by `lift`.
Vec3 OnFace(float x, float y, float lift = 0);
/// A pen that stands on the face there, with its z axis pointing out of it.
Model FacePen(const Model& m, float x, float y);

void Skull(const Model& m, Paint skin);
void RoundEyes(const Model& m, Paint iris, float size = 1);
/// Narrowed, under slanting brows.
void FierceEyes(const Model& m, Paint white, Paint brow);
void Smile(const Model& m, float y = -0.09f, float halfWidth = 0.07f);
/// An open mouth with a tongue.
void Grin(const Model& m, float y = -0.075f);
void Cheeks(const Model& m, Paint blush);
void Snout(const Model& m, Paint fur, Paint nose, float length);
void PointedEars(const Model& m, Paint outer, Paint inner, float height);
/// Flat, facing +z.
void Star(const Model& m, float radius, Paint paint);

void Belt(const Model& m, Paint strap, Paint buckle, float bulk = 1);
void Belly(const Model& m, Paint paint, float bulk = 1);
void Collar(const Model& m, Paint paint);
/// The two pieces of a cape, for Look::back and Look::backTip.
void CapeTop(const Model& m, Paint cloth);
void CapeHem(const Model& m, Paint cloth, Paint trim);
/// The two pieces of a pair of trailing ribbons.
void RibbonTops(const Model& m, Paint cloth);
void RibbonEnds(const Model& m, Paint cloth);

}  // namespace tandril::content::features
