/*
 * Draws the shared parts of faces and clothes by adding simple shapes to the Model it is given.
 * Face parts are placed through OnFace and FacePen, which find the skin of the head ellipsoid and
 * its outward direction, so they follow kHeadRadii if the head changes. Paired parts are drawn
 * once through MirrorX. Capes and ribbons come as an upper and a lower piece whose edges must keep
 * matching. Nothing is remembered between calls.
 */
#include "content/characters/features.h"

namespace tandril::content::features {
namespace {

constexpr float kCloth = 0.018f;

// Cloth that curves round the body: a flat middle, and a wing on each side that is folded forward.
void Drape(const Model& m, float topHalf, float bottomHalf, float top, float bottom, Paint cloth) {
    // The square of x folds the wings forward while the middle stays nearly flat: at a half width
    // of 0.2 the edge comes forward by 0.06. The y term sets lower rows further back.
    const auto row = [](float half, float y, float x) { return Vec3{half * x, y, y * 0.1f + half * x * x * 0.3f}; };
    constexpr float kColumns[] = {0, 0.35f, 0.7f, 1};
    for (int i = 0; i < 3; ++i) {
        m.MirrorX().Sheet({row(topHalf, top, kColumns[i]), row(topHalf, top, kColumns[i + 1]),
                           row(bottomHalf, bottom, kColumns[i + 1]), row(bottomHalf, bottom, kColumns[i])},
                          Shade(cloth, i == 1 ? 0.9f : 1));
    }
}

}  // namespace

Vec3 OnFace(float x, float y, float lift) {
    // Solves the ellipsoid for z. The max keeps a point outside the head's outline from taking the
    // root of a negative number; it lands at z = lift instead.
    const Vec2 unit = Vec2{x, y} / Vec2(kHeadRadii);
    return {x, y, kHeadRadii.z * std::sqrt(std::max(1 - SqrLength(unit), 0.0f)) + lift};
}

Model FacePen(const Model& m, float x, float y) {
    // Dividing by the squared radii gives the normal of an ellipsoid. The direction from the
    // centre would be off wherever the radii differ.
    const Vec3 point = OnFace(x, y);
    return m.At(point).Turned(EulerAngles(LookRotation(point / (kHeadRadii * kHeadRadii))));
}

void Skull(const Model& m, Paint skin) {
    m.Ellipsoid(kZero, kHeadRadii, skin, 18);
}

void RoundEyes(const Model& m, Paint iris, float size) {
    // The layers overlap but each reaches further out than the last, 0.03, 0.036, 0.04 and 0.05,
    // so iris, pupil and highlight all stay visible.
    const Model eye = FacePen(m.MirrorX(), 0.108f, 0.03f).Scaled(size);
    eye.Ellipsoid(kZero, {0.07f, 0.085f, 0.03f}, Glow(kWhite, 0.7f), 10);
    eye.Ellipsoid({-0.012f, -0.004f, 0.018f}, {0.046f, 0.058f, 0.018f}, Glow(iris, 0.4f), 10);
    eye.Ellipsoid({-0.014f, -0.004f, 0.028f}, {0.029f, 0.039f, 0.012f}, kInk, 8);
    eye.Sphere({0.002f, 0.022f, 0.036f}, 0.014f, Glow(kWhite), 5);
}

void FierceEyes(const Model& m, Paint white, Paint brow) {
    const Model eye = FacePen(m.MirrorX(), 0.1f, 0.025f).At(0, 0, 0.022f).Roll(16);
    eye.Ellipsoid(kZero, {0.064f, 0.045f, 0.022f}, Glow(white), 8);
    eye.Ellipsoid({-0.012f, 0, 0.016f}, {0.024f, 0.03f, 0.012f}, kInk, 6);
    eye.Box({0, 0.042f, 0.012f}, {0.15f, 0.03f, 0.03f}, brow);
}

void Smile(const Model& m, float y, float halfWidth) {
    std::vector<Vec3> path;
    // The square of t lifts the corners 0.03 above the middle.
    for (const float t : {-1.0f, -0.6f, 0.0f, 0.6f, 1.0f}) path.push_back(OnFace(t * halfWidth, y + 0.03f * t * t));
    m.Tube(path, 0.01f, 0.01f, kInk, 4);
}

void Grin(const Model& m, float y) {
    const Model mouth = FacePen(m, 0, y);
    // Turned upside down, the dome has its flat side on top, and the teeth sit just below that
    // edge.
    mouth.Roll(180).Dome(kZero, {0.085f, 0.08f, 0.022f}, 0x5a1030, 10);
    mouth.Ellipsoid({0, -0.052f, 0.01f}, {0.042f, 0.022f, 0.012f}, 0xff7a95, 8);
    mouth.Box({0, -0.011f, 0.016f}, {0.09f, 0.02f, 0.014f}, Glow(kWhite, 0.6f));
}

void Cheeks(const Model& m, Paint blush) {
    FacePen(m.MirrorX(), 0.185f, -0.075f).Ellipsoid(kZero, {0.042f, 0.03f, 0.01f}, blush, 8);
}

void Snout(const Model& m, Paint fur, Paint nose, float length) {
    m.Ellipsoid({0, -0.085f, 0.2f}, {0.115f, 0.078f, length}, fur, 10);
    m.Ellipsoid({0, -0.052f, 0.19f + length}, {0.036f, 0.026f, 0.026f}, nose, 6);
    // A little short of the snout's tip at 0.2 + length, so that the mouth line lies on the curve
    // below the nose.
    const float front = 0.2f + length * 0.93f;
    m.MirrorX().Tube(
        {{0, -0.095f, front + 0.005f}, {0.025f, -0.115f, front - 0.005f}, {0.06f, -0.1f, front - length * 0.11f}},
        0.008f, 0.007f, kInk, 4);
}

void PointedEars(const Model& m, Paint outer, Paint inner, float height) {
    const Model ear = m.MirrorX().At(0.16f, 0.15f, -0.01f).Roll(-20).Scaled({1, 1, 0.55f});
    ear.Cone(kZero, 0.11f, height, outer, 8);
    ear.Cone({0, 0.02f, 0.055f}, 0.065f, height * 0.72f, inner, 6);
}

void Star(const Model& m, float radius, Paint paint) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the full radius and 0.48 of it. The
        // first points straight up.
        const float angle = static_cast<float>(i) * kPi / 5;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius * (i % 2 == 0 ? 1 : 0.48f));
    }
    m.Prism(outline, kCloth, paint);
}

void Belt(const Model& m, Paint strap, Paint buckle, float bulk) {
    m.Scaled({bulk, 1, 0.87f * bulk})
        .Lathe({{0.15f, 0.025f}, {0.172f, 0.035f}, {0.172f, 0.075f}, {0.15f, 0.085f}}, strap, 12);
    // The strap's front lies at 0.172 * 0.87 = 0.15 times bulk, so the buckle moves out with it
    // but keeps its own size.
    m.Box({0, 0.055f, 0.15f * bulk}, {0.075f, 0.062f, 0.025f}, buckle);
}

void Belly(const Model& m, Paint paint, float bulk) {
    m.Scaled({bulk, 1, bulk}).Ellipsoid({0, 0.12f, 0.075f}, {0.115f, 0.135f, 0.085f}, paint, 10);
}

void Collar(const Model& m, Paint paint) {
    m.Torus({0, 0.275f, 0}, 0.115f, 0.04f, paint, 10, 5);
}

void CapeTop(const Model& m, Paint cloth) {
    Drape(m, 0.12f, 0.2f, 0.01f, kBackTipOffset.y, cloth);
}

void CapeHem(const Model& m, Paint cloth, Paint trim) {
    // Starts 0.02 above its own origin, so that it overlaps CapeTop and no gap opens when the tip
    // swings.
    Drape(m, 0.192f, 0.25f, 0.02f, -0.15f, cloth);
    Drape(m, 0.25f, 0.26f, -0.15f, -0.18f, trim);
}

void RibbonTops(const Model& m, Paint cloth) {
    m.Sphere(kZero, 0.045f, cloth, 6);
    m.MirrorX().Sheet({{0, 0, 0}, {0.04f, 0, 0}, {0.1f, -0.2f, -0.02f}, {0.03f, -0.2f, -0.02f}}, cloth);
}

void RibbonEnds(const Model& m, Paint cloth) {
    // Begins with the same x range, 0.03 to 0.1, on which RibbonTops ends, so the two strips meet.
    m.MirrorX().Sheet({{0.03f, 0, 0}, {0.1f, 0, 0}, {0.16f, -0.24f, 0}, {0.07f, -0.16f, 0}}, cloth);
}

}  // namespace tandril::content::features
