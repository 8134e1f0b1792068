/*
 * Works out sprites for a burst or an endless twinkle afresh on each draw, from the effect's age
 * and each particle's number. Play and OnEnabled set the age to zero, OnFrame advances it on
 * unscaled time, and Draw only reads it.
 */
#include "engine/ui/particle_effect.h"

#include "engine/math/ease.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/batcher.h"

namespace tandril::ui {
namespace {

// Multiples of an irrational number spread evenly over 0..1; each trait of a particle has its own.
constexpr float kAngleStep = 0.618034f, kReachStep = 0.414214f, kSizeStep = 0.732051f;

float Spread(int number, float step) {
    return Repeat(number * step, 1);
}

}  // namespace

void ParticleEffect::Play(float deactivationTime) {
    Object().SetActive(true);
    age_ = 0;
    deactivateAt_ = deactivationTime;
}

void ParticleEffect::OnFrame() {
    age_ += Time::UnscaledDelta();
    if (!deactivateAt_ || age_ < *deactivateAt_) return;
    // Cleared first, so that a later activation other than through Play runs without a deadline.
    deactivateAt_.reset();
    Object().SetActive(false);
}

void ParticleEffect::Draw(Batcher& batcher) {
    if (!sprite || (!loop && age_ >= life)) return;
    const Atlas::Region picture = batcher.Picture(*sprite, particleSize / sprite->Size().x);
    for (int i = 0; i < count; ++i) {
        const float lives = age_ / life + (loop ? static_cast<float>(i) / count : 0);
        // A looping particle takes a new number with each life, and so a new spot. With 18
        // particles, number 3 at age 1.8 and life 0.8 has lived 2.25 + 0.17 = 2.42 lives: it draws
        // as number 39, at t = 0.42.
        const int number = i + count * static_cast<int>(lives);
        const float t = Repeat(lives, 1);

        const float angle = Spread(number, kAngleStep) * 2 * kPi;
        const float reach = Lerp(0.2f, 0.5f, Spread(number, kReachStep)) * (loop ? 1 : Eased(Ease::OutCubic, t));
        // A twinkle is at no size when t wraps round, which hides its jump; a burst starts full
        // and shrinks away.
        const float swell = loop ? std::sin(t * kPi) : 1 - t * t;
        const float half = particleSize * Lerp(0.25f, 0.5f, Spread(number, kSizeStep)) * swell;
        const Vec2 centre = Vec2(std::cos(angle), std::sin(angle)) * reach;
        batcher.AddQuad(picture, Rect::FromCorners(centre - half, centre + half),
                        i % 3 == 0 ? Color::kWhite : ShownColor());
    }
}

}  // namespace tandril::ui
