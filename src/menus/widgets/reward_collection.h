#pragma once

#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tandril {

namespace ui {
class Image;
class ParticleEffect;
class RectTransform;
}  // namespace ui
enum class AnchorPresets;
enum class PivotPresets;

// Flies its own picture along a curve from one point of the screen to another, with a burst at each end. It sits on an
// image of the screen that owns it, and is driven through one of that screen's styles.
class RewardCollection : public Component {
public:
    // An authored preset for one kind of flight.
    struct AnimationStyle {
        void PerformAnimation() const;
        void DisableParticles() const;

        Ref<RewardCollection> rewardAnimationObject;
        Vec2 startSize{1}, endSize{0.1f};
        Ref<ui::RectTransform> startTarget, endTarget;
        float speed = 0.75f;  // The duration, in seconds.
        float curveStrength = -500;
        SpritePtr sprite;
        Ref<ui::ParticleEffect> startParticleSystem;
        Vec2 particleSystemStartSize{300};
        Ref<ui::ParticleEffect> endParticleSystem;
        Vec2 particleSystemEndSize{150};
    };

    // The point at t of the curve from a to c whose control point is b.
    static Vec3 QuadraticLinearInterpolation(Vec3 a, Vec3 b, Vec3 c, float t);

    ui::RectTransform& Rectangle();
    ui::Image& RewardImage();

    void PerformAnimation();
    void PlayParticleSystem(bool start);
    void DisableParticles();
    void ResetToStart();
    void ResetToEnd();
    void SetSprite(SpritePtr sprite);

    // For authoring: Display applies a stored value to the element, Set stores the element's own.
    void DisplayStartPosition();
    void DisplayEndPosition();
    void DisplayStartSize();
    void DisplayEndSize();
    void SetStartPosition();
    void SetEndPosition();
    void SetStartSize();
    void SetEndSize();
    void SetAnchorPoint(AnchorPresets preset);
    void SetPivotPoint(PivotPresets preset);

    Vec2 startSize{1}, endSize{1};
    Vec2 startPosition{0}, endPosition{-640, 1255};
    float speed = 1;
    float curveStrength = 0.5f;
    Ref<ui::ParticleEffect> startParticleSystem;
    Vec2 particleSystemStartSize{300};
    Ref<ui::ParticleEffect> endParticleSystem;
    Vec2 particleSystemEndSize{150};
    Event<> onEnter, onExit;

private:
    Routine PerformPopup(float duration, Vec2 target, Vec2 targetSize);

    Ref<ui::RectTransform> _rectangle;
    Ref<ui::Image> _rewardImage;
};

}  // namespace tandril
