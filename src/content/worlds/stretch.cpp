/*
 * Divides a stretch of track into pens to build on, and draws surfaces that run its whole length.
 * Every and Plots fill the stretch exactly, in even or uneven cuts, and Scatter sets one loose pen
 * in each piece that Every returns. Sweep, Band and Crags share one corner order, so the direction
 * of the section decides which way their faces look.
 */
#include "content/worlds/stretch.h"

#include <array>

namespace tandril::content {

std::vector<Plot> Stretch::Every(float spacing, float x) const {
    // At least one piece comes back, however short the stretch. A tile of 39.95 at a spacing of 4
    // rounds 9.99 to ten pieces of 3.995.
    const int count = std::max(1, static_cast<int>(std::round(Length() / spacing)));
    const float length = Length() / count;
    std::vector<Plot> plots;
    for (int i = 0; i < count; ++i) plots.push_back({m.At(x, 0, from + (i + 0.5f) * length), length});
    return plots;
}

std::vector<Plot> Stretch::Plots(float x, float shortest, float longest) const {
    std::vector<float> lengths(std::max(1, static_cast<int>(std::round(2 * Length() / (shortest + longest)))));
    float total = 0;
    for (float& length : lengths) total += length = dice.Range(shortest, longest);

    std::vector<Plot> plots;
    float z = from;
    for (float length : lengths) {
        // Scaling makes the draws fill the stretch exactly, so a plot can fall outside the range
        // asked for. If 22 draws total 44 on a tile of 39.95, a plot of 1.3 shrinks to about 1.18.
        length *= Length() / total;
        plots.push_back({m.At(x, 0, z + length / 2), length});
        z += length;
    }
    return plots;
}

std::vector<Model> Stretch::Scatter(float spacing, float nearX, float farX) const {
    std::vector<Model> pens;
    for (const Plot& plot : Every(spacing)) {
        // Staying within 0.4 of a piece's length from its middle keeps neighbouring pens at least
        // 0.2 of a length apart along the track.
        const Vec3 spot{dice.Range(nearX, farX), 0, dice.Range(-0.4f, 0.4f) * plot.length};
        pens.push_back(plot.m.At(spot).Yaw(dice.Range(0.0f, 360.0f)).Scaled(dice.Range(0.85f, 1.15f)));
    }
    return pens;
}

void Stretch::Sweep(const Points<Vec2>& section, Paint paint) const {
    for (std::size_t i = 1; i < section.size(); ++i) {
        const Vec2 a = section[i - 1], b = section[i];
        m.Face({Vec3(a, from), Vec3(a, to), Vec3(b, to), Vec3(b, from)}, paint);
    }
}

void Stretch::Band(float fromX, float toX, float y, Paint fromPaint, Paint toPaint) const {
    const Model::Corner corners[] = {
        {{fromX, y, from}, fromPaint}, {{fromX, y, to}, fromPaint}, {{toX, y, to}, toPaint}, {{toX, y, from}, toPaint}};
    m.Polygon(corners);
}

void Stretch::Crags(const Points<Vec2>& section, float roughness, const Points<Paint>& strata) const {
    constexpr float kFacetLength = 3;
    const int steps = std::max(1, static_cast<int>(std::round(Length() / kFacetLength)));
    std::vector<Vec3> previous, row;
    for (int step = 0; step <= steps; ++step) {
        row.clear();
        for (Vec2 point : section) {
            const bool pinned = row.empty() || step == 0 || step == steps;
            // Drawn for pinned points too, so pinning does not shift the draws that follow.
            const Vec3 jitter{dice.Range(-1.0f, 1.0f), dice.Range(-0.8f, 0.8f), dice.Range(-0.8f, 0.8f)};
            row.push_back(Vec3(point, from + Length() * step / steps) + (pinned ? kZero : jitter * roughness));
        }
        for (std::size_t i = 1; step > 0 && i < row.size(); ++i) {
            // Segments past the end of `strata` repeat its last paint: two paints over four
            // segments give 0, 1, 1, 1. `strata` must hold at least one paint, or the index would
            // wrap.
            const Paint paint = strata[std::min(i, strata.size()) - 1];
            m.Face({previous[i - 1], row[i - 1], row[i]}, dice.Vary(paint, 0.04f));
            m.Face({previous[i - 1], row[i], previous[i]}, dice.Vary(paint, 0.04f));
        }
        // The finished row becomes `previous`, and the old one's storage is cleared and reused on
        // the next step.
        std::swap(previous, row);
    }
}

}  // namespace tandril::content
