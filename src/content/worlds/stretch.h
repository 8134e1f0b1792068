#pragma once

#include <initializer_list>
#include <vector>

#include "content/kit/model.h"
#include "engine/math/random.h"

namespace tandril::content {

inline constexpr float kTileLength = 39.95f;
/// The three lanes. Nothing stands nearer the middle than this...
inline constexpr float kRoadEdge = 2.4f;
/// ...unless it hangs above this height, which the camera reaches on a spring.
inline constexpr float kHeadroom = 7.3f;
/// Land runs this far to each side, to fill a wide window.
inline constexpr float kLandEdge = 70;
/// The inside of every tunnel.
inline constexpr float kTunnelEdge = 4.2f;
inline constexpr float kTunnelHeight = 8.6f;

/// The random choices of one tile's scenery, which are the same every time it is sculpted.
class Dice : public RandomStream {
public:
    using RandomStream::RandomStream;

    bool Chance(float share) { return Value() < share; }
    int Seed() { return Range(0, 1 << 20); }
    /// The paint, a little lighter or darker.
    Paint Vary(Paint paint, float amount = 0.05f) { return Shade(paint, Range(1 - amount, 1 + amount)); }
    Paint Pick(std::initializer_list<Paint> paints) {
        return paints.begin()[Range(0, static_cast<int>(paints.size()))];
    }
};

/// A piece of frontage: a pen at its middle, and its length along the track.
struct Plot {
    Model m;
    float length;
};

/// A length of track that is being dressed. When it is one side of the track, its pen is mirrored as need be, so that
/// +x always leads away from the road.
struct Stretch {
    Model m;
    Dice& dice;
    float from, to;
    /// Differs between neighbouring tiles and between a tile's two sides; dressers choose their landmarks by it.
    int variant = 0;

    float Length() const { return to - from; }
    float Middle() const { return (from + to) / 2; }
    /// The same stretch with another pen.
    Stretch With(const Model& pen) const { return {pen, dice, from, to, variant}; }
    Stretch BothSides() const { return With(m.MirrorX()); }

    /// Pens at `x`, as near `spacing` apart as fills the stretch evenly.
    std::vector<Plot> Every(float spacing, float x = 0) const;
    /// Cuts the frontage at `x` into plots of differing lengths.
    std::vector<Plot> Plots(float x, float shortest, float longest) const;
    /// Pens about `spacing` apart between two distances from the middle, each turned and sized at random.
    std::vector<Model> Scatter(float spacing, float nearX, float farX) const;

    /// Draws a cross-section, given as (x, y), along the whole stretch. It is seen from its left: from above as it runs
    /// toward +x, and from the road as it climbs.
    void Sweep(const Points<Vec2>& section, Paint paint) const;
    /// A level strip that blends from one paint to another across its width.
    void Band(float fromX, float toX, float y, Paint fromPaint, Paint toPaint) const;
    void Band(float fromX, float toX, float y, Paint paint) const { Band(fromX, toX, y, paint, paint); }
    /// A Sweep in rough facets, for cliffs, dunes and caves. Its first point and its two ends stay put.
    void Crags(const Points<Vec2>& section, float roughness, const Points<Paint>& strata) const;
};

/// A pen whose Panels face the road.
inline Model Roadward(const Model& m) {
    return m.Yaw(90);
}

}  // namespace tandril::content
