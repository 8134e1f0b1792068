/*
 * Collects the triangles that pens draw and turns them into meshes ordered by depth along the
 * track. Shapes arrive through Polygon, for single faces, or Skin, for bands between rings; both
 * place the corners, mend the winding of mirrored copies and append to the canvas that all pens
 * copied from one another share. Each face or uncut smooth shape closes a patch, which records its
 * indices and nearest z. The build methods read those lists at the end: Build and BuildStretches
 * sort whole patches by stretch, while BuildInOrder leaves the drawing order alone.
 */
#include "content/kit/model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

namespace tandril::content {
namespace {

using Corner = Model::Corner;

// The bend is applied to vertices, so a longer face would cut the curve and sink into its neighbours.
constexpr float kLongestFace = 5.5f;
// This is the cosine of about 26 degrees: a face is left out when its normal lies closer than that
// to an unseen direction.
constexpr float kUnseenAlignment = 0.9f;

// Its length is twice the area. Measured from the first corner, so that small faces far out stay exact.
Vec3 AreaNormal(std::span<const Corner> corners) {
    Vec3 sum(0);
    const Vec3 origin = corners[0].position;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1].position - origin, corners[i].position - origin);
    }
    return sum;
}

std::pair<float, float> DepthRange(std::span<const Corner> corners) {
    const auto [near, far] = std::ranges::minmax(corners, {}, [](const Corner& c) { return c.position.z; });
    return {near.position.z, far.position.z};
}

// Moves the part of a convex polygon that lies before `z` into `before`.
void CutAt(float z, ScratchList<Corner>& polygon, ScratchList<Corner>& before) {
    ScratchList<Corner> after;
    before.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        // A corner exactly on the plane goes to both sides, so each part keeps its full outline.
        // An edge that truly crosses gives both sides the same new corner: from z = 3 to z = 5, a
        // cut at 4 has t = 0.5 and blends paint and normal halfway.
        if (a.position.z <= z) before.push_back(a);
        if (a.position.z >= z) after.push_back(a);
        if ((a.position.z - z) * (b.position.z - z) < 0) {
            const float t = (z - a.position.z) / (b.position.z - a.position.z);
            Corner cut{glm::mix(a.position, b.position, t), Mix(a.paint, b.paint, t), glm::mix(a.normal, b.normal, t)};
            // The blend may round to slightly beside the plane. The exact value makes neighbouring
            // cuts line up.
            cut.position.z = z;
            before.push_back(cut);
            after.push_back(cut);
        }
    }
    polygon = std::move(after);
}

// The triangles of one face or one smooth shape.
struct Patch {
    // The patch covers the canvas indices from firstIndex up to, but not including, endIndex;
    // depth is its nearest z.
    std::size_t firstIndex;
    std::size_t endIndex;
    float depth;
};

// Cuts fall on multiples of `sliceLength`, so rounding puts them in the middle of a stretch, where
// a small error cannot move them to another. With slices of 4, stretch 1 takes depths from 2 to
// just under 6.
float StretchOf(const Patch& patch, float sliceLength) {
    return std::round(patch.depth / sliceLength);
}

// Faces go into a mesh nearest first, as the runner sees them, so that hidden ones are never shaded and the mesh's
// sections are stretches of track. Within a stretch they keep the order they were drawn in.
std::vector<Patch> ByStretch(std::vector<Patch> patches, float sliceLength) {
    std::ranges::stable_sort(patches, {}, [&](const Patch& p) { return StretchOf(p, sliceLength); });
    return patches;
}

}  // namespace

struct Model::Canvas {
    explicit Canvas(float slice) : sliceLength(slice) {}

    // Call this after the indices of a shape are appended: the patch runs from the end of the
    // previous one to the current end of the list.
    void ClosePatch(float depth) {
        patches.push_back({patches.empty() ? 0 : patches.back().endIndex, indices.size(), depth});
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Patch> patches;
    // Polygon's working list of placed corners. It is cleared for each placement, so nothing may
    // rely on its contents between calls.
    ScratchList<Corner> scratch;
    const float sliceLength;
};

Model::Model(float sliceLength) : canvas_(std::make_shared<Canvas>(sliceLength)) {}

Model Model::Transformed(const Mat4& step) const {
    Model pen = *this;
    for (int i = 0; i < placementCount_; ++i) {
        Placement& placement = pen.placements_[i];
        // Multiplying on the right makes the step act in the pen's own axes. A copy made by
        // mirroring therefore moves the mirrored way: MirrorX, then At(2, 0, 0), draws at x = 2
        // and x = -2.
        placement.matrix = placement.matrix * step;
        const glm::mat3 linear(placement.matrix);
        // The inverse transpose keeps normals at right angles to surfaces under uneven scaling. It
        // needs a matrix with an inverse, so no scale factor may be 0.
        placement.normalMatrix = glm::transpose(glm::inverse(linear));
        placement.mirrored = glm::determinant(linear) < 0;
    }
    // Takes the plane into the new axes, so a gradient stays where it was set when the pen moves
    // on. After Gradient(paint, 0, 2) and At(0, 1, 0), the new y = 0 has a share of 0.5.
    pen.gradientPlane_ = gradientPlane_ * step;
    return pen;
}

Model Model::At(Vec3 position) const {
    return Transformed(glm::translate(Mat4(1), position));
}

Model Model::Turned(Vec3 euler) const {
    return Transformed(glm::mat4_cast(Euler(euler)));
}

Model Model::Scaled(Vec3 scale) const {
    return Transformed(glm::scale(Mat4(1), scale));
}

Model Model::Aimed(Vec3 from, Vec3 to) const {
    // Equal points give no direction to normalize, so the pen only moves.
    if (from == to) return At(from);
    const Vec3 up = glm::normalize(to - from);
    // The hint must not be nearly parallel to `up`, or their cross product would vanish. For an
    // `up` of +y, the hint +x gives forward +z and leaves the axes unturned.
    const Vec3 hint = std::abs(up.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    const Vec3 forward = glm::normalize(glm::cross(hint, up));
    return Transformed(
        Mat4(glm::vec4(glm::cross(up, forward), 0), glm::vec4(up, 0), glm::vec4(forward, 0), glm::vec4(from, 1)));
}

Model Model::Mirrored(Vec3 scale) const {
    // The placements double each time, 1 to 2 to 4, and a third mirroring would need 8 places
    // where there are 4.
    if (placementCount_ * 2 > kMaxPlacements) throw std::logic_error("A pen can be mirrored only twice");
    Model pen = *this;
    // The second half of the array receives the existing placements, each with the mirroring scale
    // applied about the pen's current origin.
    std::copy_n(Scaled(scale).placements_, placementCount_, pen.placements_ + placementCount_);
    pen.placementCount_ *= 2;
    return pen;
}

Model Model::MirrorX() const {
    return Mirrored({-1, 1, 1});
}
Model Model::MirrorZ() const {
    return Mirrored({1, 1, -1});
}

ScratchList<Model> Model::Row(int count, Vec3 step) const {
    ScratchList<Model> pens;
    // Offsets are symmetric about the pen: a count of 4 gives -1.5, -0.5, 0.5 and 1.5 steps. A
    // count of 0 gives an empty list.
    for (int i = 0; i < count; ++i) pens.push_back(At(step * (i - (count - 1) / 2.0f)));
    return pens;
}

ScratchList<Model> Model::Ring(int count) const {
    ScratchList<Model> pens;
    for (int i = 0; i < count; ++i) pens.push_back(Yaw(360.0f * i / count));
    return pens;
}

Model Model::Smooth(bool smooth) const {
    Model pen = *this;
    pen.smooth_ = smooth;
    return pen;
}

Model Model::Grounded(float height, float strength) const {
    Model pen = *this;
    pen.shadeHeight_ = height;
    pen.shadeStrength_ = strength;
    return pen;
}

Model Model::Gradient(Paint paint, float fromY, float toY) const {
    Model pen = *this;
    pen.gradientPaint_ = paint;
    // The dot product of this plane with a point is (y - fromY) / (toY - fromY): from 1 to 3, y =
    // 2 gives 0.5. The two heights must differ, but `toY` may be the lower one. A later call
    // replaces the earlier gradient.
    pen.gradientPlane_ = glm::vec4(0, 1, 0, -fromY) / (toY - fromY);
    return pen;
}

Model Model::Unseen(Vec3 direction) const {
    if (unseenCount_ == kMaxUnseen) throw std::logic_error("A pen can leave out only three directions");
    Model pen = *this;
    // Polygon compares the dot product with a cosine, so the direction must have unit length, and
    // a zero vector is not allowed.
    pen.unseen_[pen.unseenCount_++] = glm::normalize(direction);
    return pen;
}

Corner Model::Placed(const Corner& corner, const Placement& placement) const {
    const glm::vec4 point(corner.position, 1);
    // The share is measured before placing, so mirrored copies get the same gradient. The default
    // plane is all zeros and leaves the shape's own paint.
    const float share = std::clamp(glm::dot(gradientPlane_, point), 0.0f, 1.0f);
    return {Vec3(placement.matrix * point), Mix(corner.paint, gradientPaint_, share),
            placement.normalMatrix * corner.normal};
}

void Model::AddVertex(const Corner& placed) const {
    // The shade depends on the height in the mesh, not in the pen. With height 1 and strength 0.3,
    // a vertex at y = 0.5 is shaded by 0.85; a paint with a glow of 1 is not darkened.
    const float depthInShade = std::clamp(1 - placed.position.y / shadeHeight_, 0.0f, 1.0f);
    Vertex vertex;
    vertex.position = placed.position;
    // Normals arrive at any length, and a zero one has no direction to normalize.
    if (placed.normal != Vec3(0)) vertex.SetNormal(glm::normalize(placed.normal));
    vertex.glow = static_cast<std::int8_t>(placed.paint.glow * 127);
    vertex.color =
        Color32::From(Shade(placed.paint, 1 - shadeStrength_ * depthInShade * (1 - placed.paint.glow)).ToColor());
    canvas_->vertices.push_back(vertex);
}

void Model::Polygon(std::span<const Corner> corners) const {
    if (corners.size() < 3) return;
    ScratchList<Corner>& placed = canvas_->scratch;
    for (const Placement& placement : std::span(placements_, placementCount_)) {
        placed.clear();
        for (const Corner& corner : corners) {
            // Shapes with a point at the end hand in quads with two equal corners, which become
            // triangles here. A cap of radius 0 shrinks to one corner, loses that below as well
            // and is not drawn.
            const bool repeated = &corner != corners.data() && corner.position == (&corner - 1)->position;
            if (!repeated) placed.push_back(Placed(corner, placement));
        }
        if (placed.back().position == placed.front().position) placed.pop_back();
        if (placed.size() < 3) return;
        // Mirroring turns the winding round; reversing the corners makes the face look outward
        // again.
        if (placement.mirrored) std::ranges::reverse(placed);

        const Vec3 area = AreaNormal(placed);
        // Corners on one line have no normal and nothing to show.
        if (area == Vec3(0)) continue;
        const Vec3 normal = glm::normalize(area);
        const auto looksAlong = [&](Vec3 direction) { return glm::dot(direction, normal) > kUnseenAlignment; };
        if (std::any_of(unseen_, unseen_ + unseenCount_, looksAlong)) continue;
        for (Corner& corner : placed) {
            // Corners that bring their own normal, as on smooth shapes, keep it.
            if (corner.normal == Vec3(0)) corner.normal = normal;
        }

        const auto [near, far] = DepthRange(placed);
        if (const float every = canvas_->sliceLength; far - near > kLongestFace) {
            ScratchList<Corner> slice;
            // Cuts start at the first multiple of the slice length beyond the near edge, so faces
            // side by side are cut at the same depths. With slices of 4, a face from z = 1 to 9 is
            // cut at 4 and 8 into three pieces. The slice length must be positive for the loop to
            // advance.
            for (float z = (std::floor(near / every) + 1) * every; z < far; z += every) {
                CutAt(z, placed, slice);
                AddFace(slice);
            }
        }
        AddFace(placed);
    }
}

void Model::AddFace(std::span<Corner> placed) const {
    // A cut that only touches a corner or an edge leaves fewer than three corners on one side.
    if (placed.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(canvas_->vertices.size());
    for (const Corner& corner : placed) AddVertex(corner);
    // Fans out from the first corner, which is right for convex faces only: four corners give 0,
    // 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < placed.size(); ++i) {
        canvas_->indices.insert(canvas_->indices.end(), {first, first + i - 1, first + i});
    }
    canvas_->ClosePatch(DepthRange(placed).first);
}

void Model::Skin(std::span<const Corner> rings, int ringSize) const {
    const auto forEachQuad = [&](auto&& visit) {
        // The last ring has no successor and only ends the band before it. The size of `rings`
        // must be a multiple of `ringSize`.
        for (std::uint32_t ring = 0; ring + ringSize < rings.size(); ring += ringSize) {
            for (int i = 0; i < ringSize; ++i) {
                const std::uint32_t here = ring + i, next = ring + (i + 1) % ringSize;
                visit(here, here + ringSize, next + ringSize, next);
            }
        }
    };

    ScratchList<Corner> placed;
    if (smooth_) {
        // Placed once here to measure the depth; this also gives the list the size that the
        // transform below writes into.
        for (const Corner& corner : rings) placed.push_back(Placed(corner, placements_[0]));
    }
    // Only a smooth shape can share its vertices, and only one too short to be cut.
    if (!smooth_ || DepthRange(placed).second - DepthRange(placed).first > kLongestFace) {
        forEachQuad([&](auto... index) {
            Corner quad[] = {rings[index]...};
            // Zeroing the normals makes Polygon use the one of each face, which gives the faceted
            // look.
            for (Corner& corner : quad) corner.normal *= smooth_ ? 1.0f : 0.0f;
            Polygon(quad);
        });
        return;
    }

    for (const Placement& placement : std::span(placements_, placementCount_)) {
        const auto first = static_cast<std::uint32_t>(canvas_->vertices.size());
        std::ranges::transform(rings, placed.begin(), [&](const Corner& c) { return Placed(c, placement); });
        for (const Corner& corner : placed) AddVertex(corner);
        const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            const Vec3 pa = rings[a].position, pb = rings[b].position, pc = rings[c].position;
            // Where a ring shrinks to a point or repeats the one before, some triangles have equal
            // corners and are dropped.
            if (pa == pb || pb == pc || pa == pc) return;
            if (placement.mirrored) std::swap(b, c);
            canvas_->indices.insert(canvas_->indices.end(), {first + a, first + b, first + c});
        };
        forEachQuad([&](auto a, auto b, auto c, auto d) {
            addTriangle(a, b, c);
            addTriangle(a, c, d);
        });
        // The whole shape is one patch, since its triangles share vertices; its nearest corner
        // decides the stretch.
        canvas_->ClosePatch(DepthRange(placed).first);
    }
}

int Model::TriangleCount() const {
    return static_cast<int>(canvas_->indices.size() / 3);
}

MeshPtr Model::BuildInOrder(std::string name) const {
    return std::make_shared<Mesh>(std::move(name), canvas_->vertices, canvas_->indices);
}

MeshPtr Model::Build(std::string name) const {
    std::vector<std::uint32_t> indices;
    indices.reserve(canvas_->indices.size());
    // Only index ranges are reordered. The vertices stay in place, so the numbers remain valid.
    for (const Patch& patch : ByStretch(canvas_->patches, canvas_->sliceLength)) {
        indices.insert(indices.end(), canvas_->indices.begin() + patch.firstIndex,
                       canvas_->indices.begin() + patch.endIndex);
    }
    return std::make_shared<Mesh>(std::move(name), canvas_->vertices, std::move(indices));
}

std::vector<MeshPtr> Model::BuildStretches(std::string_view name) const {
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    const std::vector<Patch> patches = ByStretch(canvas_->patches, canvas_->sliceLength);
    std::vector<MeshPtr> stretches;
    // Maps a canvas vertex to its number in the current part, so that shared vertices are copied
    // once for each part. Indices 10, 11, 12, 10, 12, 13 become 0, 1, 2, 0, 2, 3 with four
    // vertices.
    std::vector<std::uint32_t> renumbered(canvas_->vertices.size(), kUnused);
    for (auto first = patches.begin(); first != patches.end();) {
        const auto end = std::find_if(first, patches.end(), [&](const auto& p) {
            return StretchOf(p, canvas_->sliceLength) != StretchOf(*first, canvas_->sliceLength);
        });
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        for (const Patch& patch : std::span(first, end)) {
            for (std::size_t i = patch.firstIndex; i < patch.endIndex; ++i) {
                std::uint32_t& index = renumbered[canvas_->indices[i]];
                if (index == kUnused) {
                    index = static_cast<std::uint32_t>(vertices.size());
                    vertices.push_back(canvas_->vertices[canvas_->indices[i]]);
                }
                indices.push_back(index);
            }
        }
        // Numbers from this part mean nothing in the next, which has its own vertex list.
        std::ranges::fill(renumbered, kUnused);
        // A patch may hold no triangles. A stretch without any gives no mesh, so a position in the
        // result is not a stretch number.
        if (!indices.empty()) {
            stretches.push_back(
                std::make_shared<Mesh>(std::string(name) + ", part " + std::to_string(stretches.size() + 1),
                                       std::move(vertices), std::move(indices)));
        }
        first = end;
    }
    return stretches;
}

}  // namespace tandril::content
