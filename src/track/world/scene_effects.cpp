/*
 * Drives small scene components that do not call one another: they spin, scroll, bob, blink or
 * drift. Most advance a timer or position by the frame's delta in OnFrame and write the result
 * straight to an object or material. ShaderChange instead runs a routine that adds small steps to
 * two global shader values, so everything that reads those globals bends together. The last
 * functions clamp and outline authored collision areas.
 */
#include "track/world/scene_effects.h"

#include "engine/math/geometry.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "track/world/game_constants.h"
#include "track/world/outlines.h"

namespace tandril {

namespace {

constexpr std::string_view kBendX = "_xVal";
constexpr std::string_view kBendY = "_yVal";

// Where the menu's bubble may drift, as anchored positions.
constexpr glm::ivec2 kBubbleMin{-507, 115};
constexpr glm::ivec2 kBubbleMax{0, 1081};
constexpr float kBubbleSpeed = 40.0f;

// A position past an edge may still move back inwards: at x = 10, beyond the limit of 0, a
// direction of -0.5 passes because 10 is above -507. A direction of exactly zero fails, which
// makes the caller draw a new one.
bool MayDrift(float position, float direction, float low, float high) {
    return (direction > 0.0f && position < high) || (direction < 0.0f && position > low);
}

void AddToGlobal(std::string_view name, float change) {
    Rendering::SetGlobalFloat(name, Rendering::GlobalFloat(name) + change);
}

}  // namespace

void Rotate::OnFrame() {
    Object().Rotate((flipRotation ? kUp : kForward) * (rotationSpeed * Time::Delta()));
}

void ScrollTexture::OnFrame() {
    // Wrapping keeps the offset from growing without end and losing precision. From 0.5, a move of
    // 0.8 gives 1.3, which becomes 0.3.
    offset = Repeat(offset + Time::Delta() * scrollSpeed, 1.0f);
    meshRenderer->OwnMaterial().textureOffset = {0.0f, offset};
}

void MeshFloat::OnFirstFrame() {
    // The height is taken once, so afterwards the object follows its parent sideways but not up or
    // down.
    yOffset = Object().Position().y;
}

void MeshFloat::OnFrame() {
    constexpr float kStillFor = 2.0f;
    m_ActiveTime += Time::Delta();
    if (m_ActiveTime > kStillFor) {
        // Without a parent the object is its own anchor, so only its height changes.
        const Vec3 anchor = (Object().Parent() ? *Object().Parent() : Object()).Position();
        Object().SetPosition({anchor.x, yOffset + std::sin(m_ActiveTime * Speed) * Height, anchor.z});
    }
}

void MeshFilterTest::OnFrame() {
    m_Timer += Time::Delta();
    // The empty check also protects the modulo below from a division by zero.
    if (m_Timer >= 1.0f && !m_MeshArray.empty()) {
        m_Timer = 0.0f;
        // The mesh is set before the index moves on, so the target keeps its own mesh for the
        // first second and then gets entry 0.
        Ref(target->Get<MeshRenderer>())->mesh = m_MeshArray.at(m_MeshArrayIndex);
        m_MeshArrayIndex = (m_MeshArrayIndex + 1) % m_MeshArray.size();
    }
}

void FlashSprite::OnFirstFrame() {
    for (std::size_t index = 0; index < ButtonsToFlashBetween.size(); ++index) {
        // OnFrame hides only the current entry, so all the others must be hidden from the start.
        ButtonsToFlashBetween[index]->SetActive(index == currentFrame);
    }
}

void FlashSprite::OnFrame() {
    if (Time::Now() - timeSinceFlash > TimeBetweenFlashes && !ButtonsToFlashBetween.empty()) {
        timeSinceFlash = static_cast<float>(Time::Now());
        ButtonsToFlashBetween.at(currentFrame)->SetActive(false);
        // Hiding comes before showing, so a list with a single entry, which is its own successor,
        // stays visible.
        currentFrame = (currentFrame + 1) % ButtonsToFlashBetween.size();
        ButtonsToFlashBetween[currentFrame]->SetActive(true);
    }
}

void BubbleFloat::OnCreated() {
    ResetBubble();
    FindNewDirection();
}

void BubbleFloat::ResetBubble() {
    const int x = Random::Range(kBubbleMin.x, kBubbleMax.x);
    const int y = Random::Range(kBubbleMin.y, kBubbleMax.y);
    ui::RectTransform::Of(Object()).SetAnchoredPosition(Vec2(x, y));
    Object().SetActive(true);
}

void BubbleFloat::FindNewDirection() {
    // The vector is not normalised, so speed varies with direction: (0.5, -0.25) drifts 20 units
    // right and 10 down in a second.
    movementVector.x = Random::Range(-1.0f, 1.0f);
    movementVector.y = Random::Range(-1.0f, 1.0f);
}

void BubbleFloat::OnFrame() {
    ui::RectTransform& rectangle = ui::RectTransform::Of(Object());
    const Vec2 position = rectangle.AnchoredPosition();
    // Both axes must be free. At an edge the bubble waits a frame with a new direction, and draws
    // again until one leads inwards.
    if (MayDrift(position.x, movementVector.x, kBubbleMin.x, kBubbleMax.x) &&
        MayDrift(position.y, movementVector.y, kBubbleMin.y, kBubbleMax.y)) {
        rectangle.SetAnchoredPosition(position + movementVector * (Time::Delta() * kBubbleSpeed));
    } else {
        FindNewDirection();
    }
}

void ShaderChange::OnFirstFrame() {
    // The dynamic bend starts at one extreme: 1000 steps of 0.002 carry x from -1 to 1, and the
    // next 1000 bring it back.
    Rendering::SetGlobalFloat(kBendX, Dynamic ? -1.0f : 1.0f);
    Rendering::SetGlobalFloat(kBendY, Dynamic ? 0.0f : 0.5f);
    if (Dynamic) {
        StartRoutine(StartMoving());
    }
}

// Each cycle of 2000 steps, about 40 seconds, adds up to no change. The choice of axis waits for
// its end, since switching midway would leave a lasting offset in y.
Routine ShaderChange::StartMoving() {
    constexpr int kStepsEachWay = 1000;
    constexpr float kStepSeconds = 0.02f;
    constexpr Vec2 kStep{0.002f, 0.001f};
    // A step is longer than a frame and no multiple of it, so the steps are counted off the clock, not waited for.
    float due = 0.0f;
    while (true) {
        for (int step = 0; step < 2 * kStepsEachWay; ++step) {
            const Vec2 change = step < kStepsEachWay ? kStep : -kStep;
            AddToGlobal(kBendX, change.x);
            AddToGlobal(kBendY, usingY ? change.y : 0.0f);
            // The overshoot carries over as a negative remainder. With 0.016 second frames the
            // first step waits two frames and leaves -0.012, so the next has only 0.008 to wait
            // and takes one. After a long frame several steps run without waiting.
            for (due += kStepSeconds; due > 0.0f; due -= Time::Delta()) {
                co_await NextFrame{};
            }
        }
        ChooseNextCycle();
    }
}

void ShaderChange::ChooseNextCycle() {
    constexpr int kLowestChangingRoll = 6;
    if (Random::Range(0, 10) < kLowestChangingRoll) {
        return;
    }
    // It takes two changing rolls to switch y: from both flags false, the first turns usingY on,
    // the second only copies it to lastYuseState, and the third turns it off again.
    if (lastYuseState == usingY) {
        usingY = !usingY;
    } else {
        lastYuseState = usingY;
    }
}

void EnableObjectsOnEnable::Show(bool shown) {
    for (SceneObject* object : ObjectsToEnable) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

void SendToFlashScript::OnFirstFrame() {
    Object().SetName("SendToFlashScript");
}

void TriggerCollisions::OnTriggerContact(SceneObject&) {
    Log::Info("HIT SOMETHING");
}

Vec3 CellCollisionManager::RotateAroundPoint(Vec3 point, Vec3 pivot, Quat rotation) {
    // Only the offset from the pivot is turned, so the pivot itself stays put. With the pivot at x
    // = 1, a half turn about y takes x = 3 to x = -1.
    return pivot + rotation * (point - pivot);
}

// Each end is clamped by itself and the two are not put in order. DrawAreas uses the values as
// they stand.
void CellCollisionManager::ForceConstraints() {
    for (CellCollisionArea& area : CollisionAreas) {
        area.LengthStart = Clamp01(area.LengthStart);
        area.LengthEnd = Clamp01(area.LengthEnd);
        area.LeanStart = Clamp(area.LeanStart, -GameConstants::TiltRange, GameConstants::TiltRange);
        area.LeanEnd = Clamp(area.LeanEnd, -GameConstants::TiltRange, GameConstants::TiltRange);
    }
}

void CellCollisionManager::DrawAreas() {
    constexpr float kHalfCell = GameConstants::CellSpacing / 2.0f;
    constexpr float kAreaHeight = 0.6f;
    const Vec3 pivot = Object().Position();
    const auto corner = [&](float lean, float height, float length) {
        // Length 0 is the forward end of the cell, 0.5 its middle and 1 the back end. Lean is
        // negated, so a positive lean lies towards negative x before the object's rotation is
        // applied.
        return RotateAroundPoint(pivot + Vec3(-lean, height, Lerp(kHalfCell, -kHalfCell, length)), pivot,
                                 Object().Rotation());
    };
    for (CellCollisionArea& area : CollisionAreas) {
        area.color = {1.0f, 0.92f, 0.016f, 1.0f};
        DrawBoxOutline(corner(area.LeanStart, 0.0f, area.LengthStart),
                       corner(area.LeanEnd, kAreaHeight, area.LengthEnd), area.color);
    }
}

}  // namespace tandril
