/*
 * Places box and mesh colliders in a scene and checks what rays, box overlaps and trigger reports
 * make of them. Expected distances follow from a collider's centre and half its size. Where an
 * object is moved, turned or disabled, the next query comes straight after, so it must already see
 * the change.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

namespace tandril {
namespace {

SceneObject& AddBox(Vec3 position, Vec3 size, int layer = 0) {
    SceneObject& object = SceneObject::Create("box");
    object.SetPosition(position);
    object.SetLayer(layer);
    object.Add<BoxCollider>(kZero, size);
    return object;
}

TEST(Physics, RayTakesTheNearestColliderThatItMaySee) {
    AddBox(kZero, Vec3{2});  // around the start
    SceneObject& far = AddBox({0, 0, 10}, kOne);
    SceneObject& near = AddBox({0, 0, 5}, kOne, 15);

    // The direction has length 3, yet distance is in world units: 5 - 0.5 = 4.5. The box around
    // the start is not hit from within.
    const RayHit hit = Physics::Raycast(kZero, {0, 0, 3});
    EXPECT_EQ(hit.object, &near);
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.normal, kBack);
    EXPECT_EQ(Physics::RaycastAll(kZero, kForward).size(), 2U);
    EXPECT_FALSE(Physics::Raycast(kZero, kForward, 4.4f));
    // The mask clears bit 15, the near box's layer, so the ray goes on to the far one.
    EXPECT_EQ(Physics::Raycast(kZero, kForward, 100, ~(1 << 15)).object, &far);

    near.Get<Collider>()->SetEnabled(false);
    far.SetPosition({0, 0, 20});
    EXPECT_FLOAT_EQ(Physics::Raycast(kZero, kForward).distance, 19.5f);
    far.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(kZero, kForward));
}

TEST(Physics, GroundAndRampsAreExactFarDownTheTrack) {
    AddBox({0, -0.5f, 24000}, {6, 1, 39.95f});
    SceneObject& ramp = SceneObject::Create("ramp");
    ramp.SetPosition({1.5f, 0, 24000});
    ramp.Add<MeshCollider>(std::make_shared<CollisionMesh>(
        CollisionMesh{{{-0.5f, 0, 0}, {-0.5f, 2.4f, 8}, {0.5f, 2.4f, 8}, {0.5f, 0, 0}}, {0, 1, 2, 0, 2, 3}}));

    for (float along = 0.25f; along < 8; along += 0.75f) {
        EXPECT_NEAR(Physics::Raycast({0, 0.55f, 24000 + along}, kDown).distance, 0.55f, 0.001f);
        // The ramp climbs 2.4 over 8, so 0.3 per unit.
        EXPECT_NEAR(Physics::Raycast({1.5f, 3, 24000 + along}, kDown).point.y, along * 0.3f, 0.001f);
    }
    // The ramp is 1.2 high here, so this ray meets its underside, which must not count.
    EXPECT_FALSE(Physics::Raycast({1.5f, 0.1f, 24004}, kUp));
}

TEST(Physics, OverlapFollowsATurnedBoxRatherThanItsBounds) {
    SceneObject& plank = AddBox(kZero, {0.2f, 1, 4});
    plank.SetEulerAngles({0, 45, 0});
    // Turned by 45 degrees, the plank runs along x = z, but its bounds reach about 1.48 both ways
    // and take in this empty corner.
    EXPECT_TRUE(plank.Get<Collider>()->WorldBounds().Contains({1, 0, -1}));
    EXPECT_FALSE(Physics::CheckBox({1, 0, -1}, Vec3{0.005f}));
    EXPECT_TRUE(Physics::CheckBox({1, 0, 1}, Vec3{0.005f}));
}

TEST(Physics, TriggerIsToldOnceOfEachContact) {
    struct Counter : Component {
        int contacts = 0;
        void OnTriggerContact(SceneObject&) override { ++contacts; }
    };
    SceneObject& trigger = AddBox(kZero, kOne);
    trigger.Get<Collider>()->isTrigger = true;
    const Counter& counter = trigger.Add<Counter>();
    SceneObject& visitor = AddBox(kZero, kOne);
    // Contact begins at 0.5, goes on at 0, ends at 5 and begins again at 0: two in all.
    for (const float z : {5.0f, 0.5f, 0.0f, 5.0f, 0.0f}) {
        visitor.SetPosition({0, 0, z});
        Physics::ReportTriggerContacts();
    }
    EXPECT_EQ(counter.contacts, 2);
}

}  // namespace
}  // namespace tandril
