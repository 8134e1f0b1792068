#include "player/camera/camera_markers.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/active_list.h"
#include "engine/scene/scene_object.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

// The box around the camera and its view up to `reach` beyond the near plane holds what the camera is inside of or
// about to pass.
Bounds LensBox(const Camera& camera, float reach) {
    constexpr float kMargin = 0.1f;
    Bounds view{camera.Object().Position(), camera.Object().Position()};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        view.Include(camera.ScreenToWorldPoint(Vec3(corner * Screen::Size(), camera.nearClip + reach)));
    }
    return {view.min - kMargin, view.max + kMargin};
}

// Whether a triangle reaches into the box: no axis of the box, normal of the triangle or cross of an edge of each
// holds them apart.
bool Touches(const Bounds& box, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 half = box.Extents();
    const std::array corners{a - box.Center(), b - box.Center(), c - box.Center()};
    const std::array edges{corners[1] - corners[0], corners[2] - corners[1], corners[0] - corners[2]};
    const auto separates = [&](Vec3 axis) {
        const float p0 = glm::dot(corners[0], axis), p1 = glm::dot(corners[1], axis), p2 = glm::dot(corners[2], axis);
        const float radius = glm::dot(half, glm::abs(axis));
        return std::min({p0, p1, p2}) > radius || std::max({p0, p1, p2}) < -radius;
    };
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        if (separates(axis)) return false;
        for (const Vec3& edge : edges) {
            if (separates(glm::cross(axis, edge))) return false;
        }
    }
    return !separates(glm::cross(edges[0], edges[1]));
}

// The box around a part is too coarse for one that the camera passes beside or beneath, such as a deck overhead.
bool Touches(const Mesh& mesh, const Mat4& world, const Bounds& box) {
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    const auto at = [&](std::size_t i) { return Vec3(world * Vec4(vertices[indices[i]].position, 1)); };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (Touches(box, at(i), at(i + 1), at(i + 2))) return true;
    }
    return false;
}

}  // namespace

void CameraOrthoTransparencySort::OnFirstFrame() {
    if (auto* camera = Object().Get<Camera>()) camera->orthographicTransparencySort = true;
}

// A part that goes takes with it the other parts of its model that lie behind the hero, or the camera would look into
// the model through the cut. Those that reach beside or ahead of the hero stay.
void HiddenFromCloseCamera::UpdateAll(const Camera& camera) {
    std::set<const SceneObject*> cut;
    for (HiddenFromCloseCamera* marker : ActiveList<HiddenFromCloseCamera>::All()) {
        if (marker->IsInTheWay(camera)) cut.insert(marker->Object().Parent());
    }
    for (HiddenFromCloseCamera* marker : ActiveList<HiddenFromCloseCamera>::All()) {
        marker->SetHidden(!marker->ReachesTheHero() && cut.contains(marker->Object().Parent()));
    }
}

void HiddenFromCloseCamera::OnEnabled() {
    ActiveList<HiddenFromCloseCamera>::Add(this);
}

void HiddenFromCloseCamera::OnDisabled() {
    ActiveList<HiddenFromCloseCamera>::Remove(this);
    SetHidden(false);
}

Bounds HiddenFromCloseCamera::WorldBounds() const {
    return Object().Get<MeshRenderer>()->mesh->LocalBounds().Transformed(Object().WorldMatrix());
}

bool HiddenFromCloseCamera::ReachesTheHero() const {
    return WorldBounds().max.z > GameData::PlayerPosition.z;
}

bool HiddenFromCloseCamera::IsInTheWay(const Camera& camera) const {
    if (ReachesTheHero()) return false;
    const Bounds lens = LensBox(camera, reach);
    return WorldBounds().Intersects(lens) && Touches(*Object().Get<MeshRenderer>()->mesh, Object().WorldMatrix(), lens);
}

// Only what it hid itself is shown again, so that it never undoes another's hiding.
void HiddenFromCloseCamera::SetHidden(bool hidden) {
    MeshRenderer* renderer = Object().Get<MeshRenderer>();
    if (!renderer || hidden == hidden_ || (!hidden_ && !renderer->Enabled())) return;
    hidden_ = hidden;
    renderer->SetEnabled(!hidden);
}

}  // namespace tandril
