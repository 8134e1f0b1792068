#pragma once

#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace tandril {

/// One bit a layer.
using LayerMask = int;
/// The layer named "Ignore Raycast", which a query without a mask of its own leaves out.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = -1;
inline constexpr LayerMask kDefaultQueryLayers = ~(1 << kIgnoreRaycastLayer);
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// What a ray met. A miss is all zeros and reads as false.
struct RayHit {
    Ref<Collider> collider;
    /// The collider's own object.
    Ref<SceneObject> object;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    explicit operator bool() const { return collider; }
    bool HasTag(std::string_view tag) const { return object && object->HasTag(tag); }
};

/// Queries over the enabled colliders of active objects. A ray never hits a collider that it starts inside.
namespace Physics {

RayHit Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited, LayerMask mask = kDefaultQueryLayers);
/// One hit a collider, nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                               LayerMask mask = kDefaultQueryLayers);
/// Whether anything overlaps the upright box.
bool CheckBox(Vec3 center, Vec3 halfExtents, LayerMask mask = kDefaultQueryLayers);
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask mask = kDefaultQueryLayers);

/// Tells triggers of the colliders that have begun to touch them. For the host.
void ReportTriggerContacts();
/// Forgets the contacts of the last report. For tests.
void Reset();

}  // namespace Physics
}  // namespace tandril
