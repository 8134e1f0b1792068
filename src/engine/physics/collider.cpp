/*
 * Tests rays and upright boxes against box and mesh shapes. Collider turns a world query into the
 * object's own space, leaves the shape's part to IntersectLocal, and brings the normal back to the
 * world. The world box is cached and rebuilt when the object's pose or the shape changes.
 * Colliders are in the active list only between OnEnabled and OnDisabled.
 */
#include "engine/physics/collider.h"

#include <limits>

#include "engine/scene/active_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace tandril {
namespace {

// Solves for the distance and for u and v, the weights of b and c at the point where the ray meets
// the plane. With a at the origin, b = (0,1,0), c = (1,0,0) and a ray from (0.25,0.25,-2) along
// +z, facing is 1, u and v are 0.25 and the distance is 2. The normal is not of unit length;
// Intersect sees to that.
std::optional<SurfaceHit> IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    // Lets a ray along the edge between two triangles hit at least one of them.
    constexpr float kEdgeSlack = 1e-5f;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float facing = -glm::dot(ray.direction, normal);
    // Besides back faces this drops rays parallel to the plane and triangles without area, which
    // would divide by zero below.
    if (facing <= 0) return std::nullopt;

    const Vec3 fromCorner = ray.origin - a;
    const Vec3 sweep = glm::cross(fromCorner, ray.direction);
    const float u = glm::dot(c - a, sweep) / facing;
    const float v = -glm::dot(b - a, sweep) / facing;
    const float distance = glm::dot(fromCorner, normal) / facing;
    if (distance < 0 || u < -kEdgeSlack || v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return std::nullopt;
    return SurfaceHit{distance, normal};
}

}  // namespace

const Bounds& Collider::WorldBounds() const {
    // ShapeChanged sets the stored version to 0 to force a rebuild, which relies on a pose version
    // never being 0.
    if (const std::uint32_t version = Object().PoseVersion(); version != boundsVersion_) {
        worldBounds_ = LocalBounds().Transformed(Object().WorldMatrix());
        boundsVersion_ = version;
    }
    return worldBounds_;
}

// The object's position is taken off first, so that precision does not depend on how far down the track it is.
std::optional<SurfaceHit> Collider::Intersect(const Ray& ray, float maxDistance) const {
    const glm::mat3 axes{Object().WorldMatrix()};
    // An object scaled to zero along an axis has no inverse, so rays miss it.
    if (glm::determinant(axes) == 0) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    // The direction must not be normalized again. At a scale of 2, a surface 6 away is 3 away in
    // local space, but the direction has length 0.5, so the distance is still 6.
    auto hit = IntersectLocal({toLocal * (ray.origin - Object().Position()), toLocal * ray.direction}, maxDistance);
    // Normals go through the inverse transpose, which keeps them perpendicular to the surface when
    // the scale is uneven.
    if (hit) hit->normal = glm::normalize(glm::transpose(toLocal) * hit->normal);
    return hit;
}

// Two boxes are apart exactly when some face normal, or the cross product of two edges, separates them.
bool Collider::Overlaps(const Bounds& box) const {
    // Stands in for the three face normals of the upright box, which the loop below therefore
    // leaves out.
    if (!WorldBounds().Intersects(box)) return false;
    const glm::mat3 axes{Object().WorldMatrix()};
    const Bounds local = LocalBounds();
    const Vec3 offset = (Object().Position() - box.Center()) + axes * local.Center();
    // Both sides grow with the direction's length, so it needs no normalizing. Parallel edges give
    // a zero cross product, and 0 > 0 never separates.
    const auto separates = [&](Vec3 direction) {
        const float reach =
            glm::dot(glm::abs(direction), box.Extents()) + glm::dot(glm::abs(direction * axes), local.Extents());
        return std::abs(glm::dot(offset, direction)) > reach;
    };
    for (int own = 0; own < 3; ++own) {
        if (separates(axes[own])) return false;
        for (const Vec3& other : {kRight, kUp, kForward}) {
            if (separates(glm::cross(axes[own], other))) return false;
        }
    }
    return true;
}

void Collider::OnEnabled() {
    ActiveList<Collider>::Add(this);
}
void Collider::OnDisabled() {
    ActiveList<Collider>::Remove(this);
}

void BoxCollider::SetBox(Vec3 center, Vec3 size) {
    center_ = center;
    size_ = size;
    ShapeChanged();
}

// The ray is inside the box between its latest entry and its earliest exit over the three axes.
// For a unit box at the origin and a ray from z = -3 along +z, that is 2.5 to 3.5, with normal
// (0,0,-1). The exit starts at maxDistance, so a limit of 2 makes this a miss.
std::optional<SurfaceHit> BoxCollider::IntersectLocal(const Ray& ray, float maxDistance) const {
    const Bounds box = LocalBounds();
    SurfaceHit entry{-std::numeric_limits<float>::infinity()};
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0) {
            if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
            continue;
        }
        const float enters = ((direction > 0 ? box.min : box.max)[axis] - origin) / direction;
        exit = std::min(exit, ((direction > 0 ? box.max : box.min)[axis] - origin) / direction);
        if (enters > entry.distance) {
            entry = {enters, kZero};
            entry.normal[axis] = direction > 0 ? -1 : 1;
        }
    }
    // A negative entry means that the ray starts inside the box or beyond it.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

MeshCollider::MeshCollider(std::shared_ptr<const CollisionMesh> mesh) : mesh_(std::move(mesh)) {
    // Starts from a real vertex, so that the box does not take in a point the mesh lacks. The mesh
    // must not be null, but it may be empty.
    if (!mesh_->vertices.empty()) bounds_ = {mesh_->vertices.front(), mesh_->vertices.front()};
    for (const Vec3& vertex : mesh_->vertices) bounds_.Include(vertex);
}

std::optional<SurfaceHit> MeshCollider::IntersectLocal(const Ray& ray, float maxDistance) const {
    const auto& [vertices, indices] = *mesh_;
    std::optional<SurfaceHit> nearest;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto hit =
            IntersectTriangle(ray, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        // Each hit lowers the limit, so a later triangle counts only if it is at least as near.
        if (hit && hit->distance <= maxDistance) {
            nearest = hit;
            maxDistance = hit->distance;
        }
    }
    return nearest;
}

void Body::OnFrame() {
    Object().SetPosition(Object().Position() + velocity * Time::Delta());
}

}  // namespace tandril
