/*
 * Answers ray and box queries by going through all active colliders, and tells triggers of new
 * contacts. Both raycasts share ForEachHit, which runs the cheap layer and box tests before the
 * exact one. The contacts of the last two reports are kept at file level, so ReportTriggerContacts
 * can tell a contact that has just begun from one that goes on.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/scene/active_list.h"
#include "engine/scene/scene_graph.h"

namespace tandril::Physics {
namespace {

using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

// Those of the last report and of this one.
std::vector<Contact> previous, current;

const std::vector<Collider*>& Colliders() {
    return ActiveList<Collider>::All();
}

bool IsOnLayers(const Collider& collider, LayerMask mask) {
    // The cast makes this a plain bit shift even for kAllLayers, which is negative. With
    // kDefaultQueryLayers, layer 2 gives 0 and every other layer gives 1.
    return (static_cast<unsigned>(mask) >> collider.Object().Layer()) & 1U;
}

// The box around the ray, widened by more than the rounding of bounds far from the origin. The game's rays run along an
// axis, so this alone rules out nearly every collider.
Bounds SweptBounds(const Ray& ray, float maxDistance) {
    constexpr float kLongest = 1e6f;
    constexpr float kSlack = 0.01f;
    // An unlimited ray has an infinite length, and infinity times a zero component of the
    // direction would be NaN, so the end is capped.
    const Vec3 end = ray.PointAt(std::min(maxDistance, kLongest));
    return {glm::min(ray.origin, end) - kSlack, glm::max(ray.origin, end) + kSlack};
}

// Visits hits in the order of the collider list, not by distance, so callers pick or sort for
// themselves. The visitor must not enable or disable colliders, since the list is being walked.
template <typename Visitor>
void ForEachHit(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Visitor visit) {
    const Ray ray{origin, Normalized(direction)};
    // A direction without length hits nothing.
    if (ray.direction == kZero) return;
    const Bounds swept = SweptBounds(ray, maxDistance);
    for (Collider* collider : Colliders()) {
        if (!IsOnLayers(*collider, mask) || !collider->WorldBounds().Intersects(swept)) continue;
        if (const auto hit = collider->Intersect(ray, maxDistance)) {
            visit(RayHit{collider, collider->Object(), ray.PointAt(hit->distance), hit->normal, hit->distance});
        }
    }
}

void TellOfContact(const Collider& trigger, const Collider& other) {
    SceneObject& object = trigger.Object();
    // Goes by index and reads the size each time, because a hook may add components and so move
    // the list. Only the trigger's object is told, not the other one.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& listener = *object.Components()[i];
        if (!listener.IsActiveAndEnabled()) continue;
        SceneGraph::CallHook(listener, "OnTriggerContact", [&](Component& c) { c.OnTriggerContact(other.Object()); });
    }
}

}  // namespace

RayHit Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    RayHit nearest;
    ForEachHit(origin, direction, maxDistance, mask, [&](const RayHit& hit) {
        // The empty hit reads as false, so the first one found is taken; at equal distances the
        // earlier one stays.
        if (!nearest || hit.distance < nearest.distance) nearest = hit;
    });
    return nearest;
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    std::vector<RayHit> hits;
    ForEachHit(origin, direction, maxDistance, mask, [&](const RayHit& hit) { hits.push_back(hit); });
    // Hits at equal distances come in no fixed order.
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

bool CheckBox(Vec3 center, Vec3 halfExtents, LayerMask mask) {
    const Bounds box{center - halfExtents, center + halfExtents};
    return std::any_of(Colliders().begin(), Colliders().end(), [&](const Collider* collider) {
        return IsOnLayers(*collider, mask) && collider->Overlaps(box);
    });
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask mask) {
    const Bounds box{center - halfExtents, center + halfExtents};
    std::vector<Collider*> found;
    for (Collider* collider : Colliders()) {
        if (IsOnLayers(*collider, mask) && collider->Overlaps(box)) found.push_back(collider);
    }
    return found;
}

void ReportTriggerContacts() {
    // The swap turns the last report's contacts into the ones to compare with, and reuses the
    // older buffer.
    std::swap(previous, current);
    current.clear();
    for (Collider* trigger : Colliders()) {
        if (!trigger->isTrigger) continue;
        for (Collider* other : Colliders()) {
            // The trigger counts as its upright world box here, even if it is rotated. Layers play
            // no part, and two triggers that touch make two pairs, one for each to be told.
            if (&other->Object() != &trigger->Object() && other->Overlaps(trigger->WorldBounds()))
                current.emplace_back(trigger, other);
        }
    }
    // Hooks run only after all pairs are collected, as they may change the collider list. They may
    // also destroy a collider of a later pair, hence the test of both references.
    for (const auto& [trigger, other] : current) {
        // A pair that touches, parts and touches again over three reports is told in the first and
        // the third.
        const bool isNew = std::find(previous.begin(), previous.end(), Contact{trigger, other}) == previous.end();
        if (isNew && trigger && other) TellOfContact(*trigger, *other);
    }
}

void Reset() {
    // A contact that still holds counts as new in the next report.
    previous.clear();
    current.clear();
}

}  // namespace tandril::Physics
