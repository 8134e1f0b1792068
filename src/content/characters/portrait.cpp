/*
 * Paints a mesh into a square picture with a dark outline, wholly on the processor. The corners
 * are turned, lit and fitted to the picture, then the triangles are filled into a grid of samples
 * finer than the pixels, the nearest surface winning. The outline is stamped from the finished
 * depths, so it has to follow the last triangle, and blocks of samples are then averaged into
 * pixels.
 */
#include "content/characters/portrait.h"

#include <array>
#include <cstdint>
#include <limits>

namespace tandril::content {
namespace {

// Counted along each side, so 2 means four samples a pixel and five possible levels of alpha.
constexpr int kOversampling = 2;
// Infinity loses to every finite depth, and also marks the samples that no triangle has reached.
constexpr float kEmpty = std::numeric_limits<float>::infinity();
// As a share of the picture's side.
constexpr float kOutlineWidth = 0.022f;
constexpr Vec3 kOutlineColour{0.11f, 0.08f, 0.2f};

// Colours are kept in steps this fine, up to twice full brightness, which is far finer than the picture's own.
constexpr float kColourSteps = 32767;

using PackedColour = std::array<std::uint16_t, 3>;

// The cast cuts off fractions, so adding a half rounds to the nearest step. The clamp keeps the
// largest value at 2 * 32767 = 65534, which fits in sixteen bits.
PackedColour Packed(Vec3 colour) {
    const Vec3 steps = glm::clamp(colour, 0.0f, 2.0f) * kColourSteps + 0.5f;
    return {static_cast<std::uint16_t>(steps.r), static_cast<std::uint16_t>(steps.g),
            static_cast<std::uint16_t>(steps.b)};
}

Vec3 Unpacked(const PackedColour& colour) {
    return Vec3(colour[0], colour[1], colour[2]) / kColourSteps;
}

// Twelve bytes, since a portrait has four a pixel and several portraits are painted at once.
struct Sample {
    float depth = kEmpty;
    // Starting with the outline's colour means that stamping the outline only has to set the
    // coverage.
    PackedColour colour = Packed(kOutlineColour);
    bool covered = false;
};
static_assert(sizeof(Sample) == 12);

struct Corner {
    /// x and y in samples from the top left; z grows away from the viewer.
    Vec3 place;
    // Already lit, and may exceed 1.
    Vec3 colour;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Corner> Project(const Mesh& mesh, float side) {
    // The right-hand turn applies first: 166 degrees about the upright axis brings the front round
    // to the viewer, 14 short of head-on, and then the figure is tipped.
    const Quat turn = Euler(-6, 0, 0) * Euler(0, 166, 0);
    const Vec3 toLight = Normalized(Vec3{-0.4f, 0.6f, -0.7f});
    std::vector<Corner> corners;
    Bounds bounds;
    for (const Vertex& vertex : mesh.Vertices()) {
        const Color paint = vertex.color.ToColor();
        const float lit = 0.76f + 0.34f * glm::dot(turn * vertex.Normal(), toLight);
        // For unit normals the light runs from 0.42 to 1.1. A glow of 127 replaces it with 1, so
        // the paint shows unshaded.
        corners.push_back(
            {turn * vertex.position, Vec3{paint.r, paint.g, paint.b} * Lerp(lit, 1, vertex.glow / 127.0f)});
        bounds.Include(corners.back().place);
    }
    // The larger dimension fills 93.4% of the side, leaving 3.3% at either edge for an outline of
    // 2.2%.
    const float scale = side * (1 - 3 * kOutlineWidth) / std::max(bounds.Size().x, bounds.Size().y);
    for (Corner& corner : corners)
        corner.place = (corner.place - bounds.Center()) * Vec3{scale, -scale, 1} + Vec3{side / 2, side / 2, 0};
    return corners;
}

void Fill(std::vector<Sample>& samples, int side, const Corner& a, const Corner& b, const Corner& c) {
    // Twice the signed area. Triangles facing away or without area come out at zero or less and
    // are skipped.
    const float area = Cross(b.place - a.place, c.place - a.place);
    if (area <= 0) return;
    // There is no clipping, so the corners must lie inside the picture, as Project ensures.
    const glm::ivec2 first = glm::min(a.place, glm::min(b.place, c.place));
    const glm::ivec2 last = glm::max(a.place, glm::max(b.place, c.place));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - Vec2(a.place);
            // The weights are shares of the area. With corners (0, 0), (4, 0) and (0, 4), sample
            // (1, 1) is taken at its middle, (1.5, 1.5), and gets 6 / 16 = 0.375 for b and for c,
            // and 0.25 for a.
            const float towardB = Cross(offset, c.place - a.place) / area;
            const float towardC = Cross(b.place - a.place, offset) / area;
            const float towardA = 1 - towardB - towardC;
            const float depth = a.place.z * towardA + b.place.z * towardB + c.place.z * towardC;
            Sample& sample = samples[y * side + x];
            // The slight slack keeps rounding from leaving pinholes along shared edges. At equal
            // depth the earlier triangle stays.
            if (std::min({towardA, towardB, towardC}) < -1e-4f || depth >= sample.depth) continue;
            sample = {depth, Packed(a.colour * towardA + b.colour * towardB + c.colour * towardC), true};
        }
    }
}

// Stamps a disc on every sample at the edge of the figure; where nothing was drawn, it shows the outline's colour.
void Outline(std::vector<Sample>& samples, int side) {
    const int reach = static_cast<int>(kOutlineWidth * static_cast<float>(side));
    const auto drawn = [&](int x, int y) { return samples[y * side + x].depth != kEmpty; };
    // Keeping this far from the border lets the disc be stamped without bounds checks.
    for (int y = reach; y < side - reach; ++y) {
        for (int x = reach; x < side - reach; ++x) {
            if (!drawn(x, y) || (drawn(x - 1, y) && drawn(x + 1, y) && drawn(x, y - 1) && drawn(x, y + 1))) continue;
            // Only the coverage changes, never the depth, so stamped samples do not count as drawn
            // and the outline cannot grow during the scan.
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx)
                    samples[(y + dy) * side + x + dx].covered |= dx * dx + dy * dy <= reach * reach;
            }
        }
    }
}

Color32 Average(const std::vector<Sample>& samples, int side, int left, int top) {
    Vec4 sum{0};
    for (int y = top; y < top + kOversampling; ++y) {
        for (int x = left; x < left + kOversampling; ++x)
            sum += Vec4(Unpacked(samples[y * side + x].colour), samples[y * side + x].covered);
    }
    sum /= kOversampling * kOversampling;
    return Color32::From({sum.r, sum.g, sum.b, sum.a});
}

}  // namespace

TexturePtr PaintPortrait(const Mesh& mesh, int side) {
    const int fineSide = side * kOversampling;
    const std::vector<Corner> corners = Project(mesh, static_cast<float>(fineSide));
    std::vector<Sample> samples(static_cast<std::size_t>(fineSide) * fineSide);
    const auto& indices = mesh.Indices();
    // Testing i + 2 copes with an empty index list and ignores an incomplete last triangle.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        Fill(samples, fineSide, corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
    Outline(samples, fineSide);

    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < fineSide; y += kOversampling) {
        for (int x = 0; x < fineSide; x += kOversampling) pixels.push_back(Average(samples, fineSide, x, y));
    }
    return std::make_shared<Texture>(side, side, std::move(pixels));
}

}  // namespace tandril::content
