#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace tandril {

/// Where a ray enters a shape.
struct SurfaceHit {
    float distance = 0;
    Vec3 normal{0};
};

/// A shape that queries can find, on its object's layer. It follows the object at once and pushes nothing around.
class Collider : public Component {
public:
    /// Queries find a trigger like any collider; its object is also told of contacts (OnTriggerContact).
    bool isTrigger = false;

    /// The upright box around the shape.
    const Bounds& WorldBounds() const;
    /// The ray's direction has unit length. A ray that starts inside the shape misses it.
    std::optional<SurfaceHit> Intersect(const Ray& ray, float maxDistance) const;
    /// Exact for a box; a mesh counts as the box around it in its own axes.
    bool Overlaps(const Bounds& box) const;

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual Bounds LocalBounds() const = 0;
    /// In the object's own space, where the direction is scaled so that distances stay those of the world.
    virtual std::optional<SurfaceHit> IntersectLocal(const Ray& ray, float maxDistance) const = 0;
    void ShapeChanged() { boundsVersion_ = 0; }

private:
    mutable Bounds worldBounds_;
    mutable std::uint32_t boundsVersion_ = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 center = kZero, Vec3 size = kOne) : center_(center), size_(size) {}

    Vec3 Center() const { return center_; }
    Vec3 Size() const { return size_; }
    void SetBox(Vec3 center, Vec3 size);

private:
    Bounds LocalBounds() const override { return Bounds::Around(center_, glm::abs(size_)); }
    std::optional<SurfaceHit> IntersectLocal(const Ray& ray, float maxDistance) const override;

    Vec3 center_;
    Vec3 size_;
};

/// Triangles that are solid from the front only: the side that cross(b - a, c - a) points to, from which a, b, c run
/// clockwise.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
};

class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh);

private:
    Bounds LocalBounds() const override { return bounds_; }
    std::optional<SurfaceHit> IntersectLocal(const Ray& ray, float maxDistance) const override;

    std::shared_ptr<const CollisionMesh> mesh_;
    Bounds bounds_;
};

/// Carries its object along at a velocity. There is no gravity and nothing stops it.
class Body : public Component {
public:
    Vec3 velocity{0};

    void OnFrame() override;
};

}  // namespace tandril
