/*
 * Draws a sprite or a plain colour into the rectangle, cut down to the fill amount. Draw settles
 * the area and the filled share, then takes one of three ways: nine quads for a sliced sprite, a
 * fan for a radial fill, or a single quad. Edges are snapped through the batcher before they are
 * drawn.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/batcher.h"

namespace tandril::ui {
namespace {

bool IsSliced(const Sprite& sprite) {
    const SpriteBorder& b = sprite.border;
    return b.left + b.top + b.right + b.bottom > 0;
}

Rect Around(Vec2 centre, Vec2 size) {
    return Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f);
}

Rect FitInside(Rect area, Vec2 size) {
    // The smaller ratio keeps both sides inside: a 20 by 20 sprite in 100 by 50 is scaled by 2.5
    // to 50 by 50.
    return Around(area.Center(), size * std::min(area.width / size.x, area.height / size.y));
}

// The share of a rectangle that a straight fill shows.
Vec2 FilledShare(FillMethod method, float amount) {
    return {method == FillMethod::Horizontal ? amount : 1, method == FillMethod::Vertical ? amount : 1};
}

void DrawSliced(Batcher& batcher, const Sprite& sprite, Rect area, Vec2 share, float borderScale, Color color) {
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // The lower bound avoids a division by zero on an axis without borders.
    const Vec2 borders = glm::max(low + high, 0.001f);
    // Corners stay round in a small rectangle. Only a fill squeezes them, so that a bar keeps both its ends.
    const float scale = std::min({borderScale, area.width / borders.x, area.height / borders.y});
    const Vec2 size = area.Size() * share;
    // Borders of 10 and 10 in a bar filled to a width of 10 are squeezed to 0.5, so each end is 5
    // wide and the middle vanishes.
    const Vec2 squeezed = glm::min(Vec2(scale), size / borders);

    const Vec2 min = area.Min(), max = min + size;
    std::array<Vec2, 4> edges{min, min + low * squeezed, max - high * squeezed, max};
    // Neighbouring cells share these edges, so snapping them here leaves no gaps between cells.
    for (Vec2& edge : edges) edge = batcher.Snapped(edge);
    const std::array<Vec2, 4> cuts{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
    };

    const Atlas::Region picture = batcher.Picture(sprite, scale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) batcher.AddQuad(picture, cell(edges, x, y), color, cell(cuts, x, y));
    }
}

void DrawSweep(Batcher& batcher, const Atlas::Region& picture, Rect area, float amount, Color color) {
    // Room for the centre, the top, four corners and the end of the sweep.
    std::array<Batcher::Corner, 7> fan;
    std::size_t count = 0;
    const auto add = [&](Vec2 within) { fan[count++] = {area.Min() + within * area.Size(), within}; };
    const auto addEdgePoint = [&](float turns) {
        const Vec2 way(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        // Dividing by the larger component moves the point from a circle out to the square: an
        // eighth of a turn gives (1, 1), the top right corner.
        add(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };

    add(Vec2(0.5f));
    addEdgePoint(0);
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Only corners already passed are added: an amount of 0.5 takes the two on the right, then
        // ends at the bottom middle.
        if (corner < amount) addEdgePoint(corner);
    }
    addEdgePoint(amount);
    batcher.AddFan(picture, std::span(fan).first(count), color);
}

}  // namespace

void Image::Draw(Batcher& batcher) {
    const Color shown = ShownColor();
    const float amount = fillMethod == FillMethod::None ? 1 : Clamp01(fillAmount);
    Rect area = Rectangle().LocalRect();
    // Written so that a fill of "not a number", from a division of nothing by nothing, also draws nothing.
    if (!(amount > 0) || shown.a <= 0 || area.width <= 0 || area.height <= 0) return;

    const Vec2 share = FilledShare(fillMethod, amount);
    if (sprite && preserveAspect) area = FitInside(area, sprite->Size());
    if (sprite && IsSliced(*sprite) && fillMethod != FillMethod::Radial) {
        return DrawSliced(batcher, *sprite, area, share, borderScale, shown);
    }

    Atlas::Region picture{Texture::White()};
    if (sprite) {
        const Vec2 stretch = area.Size() / sprite->Size();
        const float scale = std::max(stretch.x, stretch.y);
        picture = batcher.Picture(*sprite, scale);
        // A square sprite in a 200 by 100 area has stretch (2, 1) and scale 2, so the full width
        // and the middle half of its height are kept.
        if (cropToAspect) picture.uv = Around(picture.uv.Center(), picture.uv.Size() * stretch / scale);
    }
    area = Rect::FromCorners(batcher.Snapped(area.Min()), batcher.Snapped(area.Max()));
    if (fillMethod == FillMethod::Radial) return DrawSweep(batcher, picture, area, amount, shown);
    // Quad and picture are cut by the same share, so a straight fill uncovers the picture instead
    // of squeezing it.
    batcher.AddQuad(picture, Rect::FromCorners(area.Min(), area.Min() + area.Size() * share), shown,
                    Rect::FromCorners(Vec2(0), share));
}

}  // namespace tandril::ui
