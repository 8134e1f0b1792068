/*
 * Collects what one pass draws, leaving out meshes that are out of view. Begin must come first: it
 * sets the eye, the clip planes and the empty lists that the rest work from. Meshes and quad
 * groups then become items holding a range and a sorting key, with positions kept relative to the
 * eye. AddQuad extends the newest transparent item, so it relies on BeginQuads having just made
 * one. ViewArea reads the finished lists back and projects them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace tandril {
namespace {

// Meshes of this extent are scenery: it lies behind everything else, however near its closest corner is.
constexpr float kSceneryRadius = 15;
constexpr float kSceneryOrder = 1e6f;

}  // namespace

void DrawList::Begin(const Viewpoint& view, const Atmosphere& atmosphere) {
    view_ = view;
    atmosphere_ = &atmosphere;
    opaque_.clear();
    transparent_.clear();
    quadVertices_.clear();
    fogTintAmount_ = 0;

    // A point is in view when -w <= x, y, z <= w in clip space. Each side of that is a sum or
    // difference of two matrix rows, giving a plane whose dot product with the point is not
    // negative inside.
    const Mat4 rows = glm::transpose(view.toClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
    // Fog that has an end replaces the far plane, so whatever lies wholly beyond that depth is
    // dropped.
    if (atmosphere.fogEnd > 0) planes_.back() = glm::vec4(-view.forward, atmosphere.fogEnd);
}

bool DrawList::IsVisible(const Bounds& local, const Mat4& toEye) const {
    const Bounds box = local.Transformed(toEye);
    Vec3 centre = box.Center(), half = box.Extents();

    const auto bendAt = [&](float z) {
        const float ahead = std::max(z - Viewpoint::kBendStart, 0.0f);
        return Vec3(view_.bend * ahead * ahead, 0);
    };
    // The bend only grows with z, so the box's two ends give its extremes. With a bend of 0.01 and
    // z from 10 to 18 the offsets are 0.04 and 1, so the centre moves by 0.52 and the half size
    // grows by 0.48.
    const Vec3 least = bendAt(centre.z - half.z), most = bendAt(centre.z + half.z);
    centre += (least + most) / 2.0f;
    half += glm::abs(most - least) / 2.0f;

    return std::ranges::all_of(planes_, [&](const glm::vec4& plane) {
        return glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

// Negated, so that farther things get the smaller key: 10 away gives -10, 5 away gives -5. Opaque
// items use the plain depth, which runs the other way.
float DrawList::TransparentOrder(Vec3 fromEye) const {
    return -(view_.sortByDepth ? glm::dot(fromEye, view_.forward) : glm::length(fromEye));
}

Rect DrawList::ViewArea() const {
    const Rect whole = Rect::FromCorners(Vec2(-1), Vec2(1));
    // Starts inside out, so that an empty list ends as an empty area.
    Vec2 least(1), most(-1);
    bool behind = false;
    const auto include = [&](Vec3 fromEye) {
        const float ahead = std::max(fromEye.z - Viewpoint::kBendStart, 0.0f);
        const glm::vec4 clip = view_.toClip * glm::vec4(fromEye + Vec3(view_.bend * ahead * ahead, 0), 1);
        // Dividing by a w near or below zero would throw the point to a meaningless place.
        if (clip.w <= 1e-6f) {
            behind = true;
            return;
        }
        least = glm::min(least, Vec2(clip) / clip.w);
        most = glm::max(most, Vec2(clip) / clip.w);
    };
    for (const std::vector<Item>* items : {&opaque_, &transparent_}) {
        for (const Item& item : *items) {
            if (!item.mesh) {
                for (int i = item.first; i < item.first + item.count; ++i) include(quadVertices_[i].position);
                continue;
            }
            const Mat4 toEye =
                glm::transpose(Mat4(item.placement[0], item.placement[1], item.placement[2], {0, 0, 0, 1}));
            const Bounds& box = item.mesh->LocalBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z);
                include(Vec3(toEye * glm::vec4(at, 1)));
            }
        }
        if (behind) return whole;
    }
    least = glm::max(least, Vec2(-1));
    most = glm::min(most, Vec2(1));
    if (least.x >= most.x || least.y >= most.y) return {};
    return Rect::FromCorners(least, most);
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& localToWorld) {
    Mat4 toEye = localToWorld;
    toEye[3] -= glm::vec4(view_.eye, 0);
    const Bounds& bounds = mesh.LocalBounds();
    if (mesh.Sections().empty() || !IsVisible(bounds, toEye)) return;

    const Mat4 rows = glm::transpose(toEye);
    Item item{.mesh = &mesh,
              .material = &material,
              .texture = mesh.Uvs().empty() ? nullptr : material.MainTexture().get(),
              .count = mesh.TriangleCount() * 3,
              .mirrored = glm::determinant(glm::mat3(toEye)) < 0,
              .placement = {rows[0], rows[1], rows[2]}};

    const bool isScenery = glm::length(bounds.Extents()) > kSceneryRadius;
    if (isScenery) {
        // Only one unbroken range can be drawn, so it runs from the first visible section to the
        // last, hidden ones between included. This needs sections in index order: with 300 indices
        // each, seeing those at 300 and 900 gives first 300 and count 900.
        const auto visible = [&](const Mesh::Section& section) { return IsVisible(section.bounds, toEye); };
        const auto first = std::ranges::find_if(mesh.Sections(), visible);
        if (first == mesh.Sections().end()) return;
        const auto last = std::find_if(mesh.Sections().rbegin(), mesh.Sections().rend(), visible);
        item.first = first->firstIndex;
        item.count = last->firstIndex + last->indexCount - item.first;
    }

    const Vec3 centre(toEye * glm::vec4(bounds.Center(), 1));
    if (material.shader == Shader::Lit || material.shader == Shader::Unlit) {
        item.order = glm::dot(centre, view_.forward) + (isScenery ? kSceneryOrder : 0);
        opaque_.push_back(item);
    } else {
        item.order = TransparentOrder(centre);
        transparent_.push_back(item);
    }
}

void DrawList::BeginQuads(const Texture& texture, Vec3 anchor) {
    quadAnchor_ = anchor - view_.eye;
    transparent_.push_back(
        {.texture = &texture, .first = static_cast<int>(quadVertices_.size()), .order = TransparentOrder(quadAnchor_)});
}

// No transparent mesh may be added between BeginQuads and this, or the count would go to the wrong
// item.
void DrawList::AddQuad(const std::array<Vec3, 4>& corners, const Rect& uv, Color color, bool additive) {
    const Color32 premultiplied =
        Color32::From({color.r * color.a, color.g * color.a, color.b * color.a, additive ? 0 : color.a});
    const float right = uv.x + uv.width, bottom = uv.y + uv.height;
    const Vec2 uvs[] = {{uv.x, uv.y}, {right, uv.y}, {right, bottom}, {uv.x, bottom}};
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        quadVertices_.push_back({quadAnchor_ + corners[corner], uvs[corner], premultiplied});
    }
    transparent_.back().count += 6;
}

void DrawList::TintFog(Color color, float amount) {
    // The strongest tint of the pass wins, and the earlier one wins a tie.
    if (amount <= fogTintAmount_) return;
    fogTint_ = color;
    fogTintAmount_ = amount;
}

}  // namespace tandril
