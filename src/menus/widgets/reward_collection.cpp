/*
 * Flies a picture along a curve between two points, with an optional particle burst at each end.
 * An `AnimationStyle` copies its settings into the `RewardCollection` it refers to and calls
 * `PerformAnimation` there, which puts the object at the start, raises `onEnter` and starts
 * `PerformPopup`. That routine moves and scales the object, then plays the end burst and raises
 * `onExit`. The Display methods apply the stored ends to the object, and the Set methods store its
 * present state as an end.
 */
#include "menus/widgets/reward_collection.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/rect_presets.h"

namespace tandril {
namespace {

namespace Presets = Moskel::Extensions::RectTransformExtensions;

constexpr float kBurstSeconds = 2;

// Positions and scales set in this code pass through here, so they get z = 0 whatever depth the
// object had.
Vec3 Flat(Vec2 value) {
    return {value, 0};
}

}  // namespace

void RewardCollection::AnimationStyle::PerformAnimation() const {
    RewardCollection& flight = *rewardAnimationObject;
    // The targets are read when the flight begins, so one that moves afterwards doesn't change the
    // path.
    flight.startPosition = startTarget->Object().Position();
    flight.endPosition = endTarget->Object().Position();
    flight.startSize = startSize;
    flight.endSize = endSize;
    flight.speed = speed;
    flight.curveStrength = curveStrength;
    flight.SetSprite(sprite);
    flight.startParticleSystem = startParticleSystem;
    flight.particleSystemStartSize = particleSystemStartSize;
    flight.endParticleSystem = endParticleSystem;
    flight.particleSystemEndSize = particleSystemEndSize;
    // Comes last because it uses the copied values straight away to place the object and the first
    // burst.
    flight.PerformAnimation();
}

void RewardCollection::AnimationStyle::DisableParticles() const {
    rewardAnimationObject->DisableParticles();
}

Vec3 RewardCollection::QuadraticLinearInterpolation(Vec3 a, Vec3 b, Vec3 c, float t) {
    // A quadratic Bézier curve: t = 0 gives a, t = 1 gives c, and t = 0.5 gives a quarter of a,
    // half of b and a quarter of c. So b pulls the path towards it.
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

ui::RectTransform& RewardCollection::Rectangle() {
    if (!_rectangle) _rectangle = ui::RectTransform::Of(Object());
    return *_rectangle;
}

ui::Image& RewardCollection::RewardImage() {
    if (!_rewardImage) _rewardImage = Object().Get<ui::Image>();
    return *_rewardImage;
}

void RewardCollection::PerformAnimation() {
    Object().SetActive(true);
    // Must come before the routine, which takes its starting position and scale from the object
    // itself and not from the fields.
    ResetToStart();
    onEnter.Raise();
    PlayParticleSystem(true);
    // Under a hidden screen there is nothing to see, and no routine can run.
    if (Object().ActiveInHierarchy()) StartRoutine(PerformPopup(speed, endPosition, endSize));
}

// `duration` is filled from the field `speed` and counts seconds, so a larger value makes a slower
// flight.
Routine RewardCollection::PerformPopup(float duration, Vec2 target, Vec2 targetSize) {
    const Vec2 start = Object().Position();
    const Vec2 size = Object().LocalScale();
    const Vec2 direction = Normalized(target);
    // The control point sits `curveStrength` away from the midpoint, and the path bends half as
    // far: 100 puts it 50 aside at half time. Zero gives a straight line, and a negative value
    // bends to the other side.
    const Vec2 middle = (start + target) / 2.0f + curveStrength * Vec2(direction.y, -direction.x);
    // A duration of zero or less skips the loop, which also keeps the divisions below from
    // dividing by zero; the end burst and `onExit` then follow at once.
    for (float time = 0; time < duration;) {
        time += Time::Delta();
        Object().SetPosition(QuadraticLinearInterpolation(Flat(start), Flat(middle), Flat(target), time / duration));
        Object().SetLocalScale(Flat(Lerp(size, targetSize, time / duration)));
        co_await NextFrame{};
    }
    PlayParticleSystem(false);
    onExit.Raise();
}

void RewardCollection::PlayParticleSystem(bool start) {
    ui::ParticleEffect* burst = start ? startParticleSystem : endParticleSystem;
    // Either burst may be left unset, and the flight then goes without it.
    if (!burst) return;
    burst->Object().SetPosition(Flat(start ? startPosition : endPosition));
    burst->Object().SetLocalScale(Flat(start ? particleSystemStartSize : particleSystemEndSize));
    burst->Play(kBurstSeconds);
}

void RewardCollection::DisableParticles() {
    for (const auto& burst : {startParticleSystem, endParticleSystem}) {
        if (burst) burst->Object().SetActive(false);
    }
}

void RewardCollection::ResetToStart() {
    DisplayStartPosition();
    DisplayStartSize();
}

void RewardCollection::ResetToEnd() {
    DisplayEndPosition();
    DisplayEndSize();
}

void RewardCollection::SetSprite(SpritePtr sprite) {
    RewardImage().sprite = std::move(sprite);
}

void RewardCollection::DisplayStartPosition() {
    Object().SetPosition(Flat(startPosition));
}
void RewardCollection::DisplayEndPosition() {
    Object().SetPosition(Flat(endPosition));
}
void RewardCollection::DisplayStartSize() {
    Object().SetLocalScale(Flat(startSize));
}
void RewardCollection::DisplayEndSize() {
    Object().SetLocalScale(Flat(endSize));
}
void RewardCollection::SetStartPosition() {
    startPosition = Object().Position();
}
void RewardCollection::SetEndPosition() {
    endPosition = Object().Position();
}
void RewardCollection::SetStartSize() {
    startSize = Object().LocalScale();
}
void RewardCollection::SetEndSize() {
    endSize = Object().LocalScale();
}
void RewardCollection::SetAnchorPoint(AnchorPresets preset) {
    Presets::SetAnchor(Rectangle(), preset);
}
void RewardCollection::SetPivotPoint(PivotPresets preset) {
    Presets::SetPivot(Rectangle(), preset);
}

}  // namespace tandril
