#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/particle_atlas.h"
#include "engine/scene/scene_object.h"

namespace tandril {
namespace {

// A long line is drawn in pieces, so that it follows the bend of the world. The last piece takes what is left.
constexpr float kPieceLength = 4;
constexpr int kMaxPieces = 24;

}  // namespace

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= std::ssize(positions)) positions.resize(index + 1);
    positions.at(index) = position;
}

void LineRenderer::Submit(DrawList& list) {
    if (positions.size() < 2) return;
    const auto point = [&](std::size_t i) { return worldSpace ? positions[i] : Object().TransformPoint(positions[i]); };
    // The middle row of a streak: solid along the line and soft at its edges.
    Rect cell = ParticleAtlas::Cell(ParticleLook::Streak);
    cell.y = 0.5f;
    cell.height = 0;

    const Vec3 anchor = point(0);
    list.BeginQuads(ParticleAtlas::Picture(), anchor);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        Vec3 from = point(i - 1) - anchor;
        const Vec3 end = point(i) - anchor;
        const Vec3 side = Normalized(glm::cross(end - from, list.View().SightLine(anchor + from))) * (width / 2);
        for (int piece = 1; from != end; ++piece) {
            const Vec3 to = piece < kMaxPieces ? MoveTowards(from, end, kPieceLength) : end;
            list.AddQuad({to - side, to + side, from + side, from - side}, cell, color, additive);
            if (piece == kMaxPieces) break;
            from = to;
        }
    }
}

}  // namespace tandril
