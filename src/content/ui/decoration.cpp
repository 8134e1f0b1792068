/*
 * Adds ornaments to a screen and moves them. DisplacementAt turns a motion and a time into an
 * offset from rest, and a Mover on the object applies that offset frame by frame and takes it back
 * when disabled. Bursts and sparkles share AddParticles, which expresses their size as the
 * object's scale.
 */
#include "content/ui/screen_kit.h"
#include "engine/math/ease.h"
#include "engine/scene/time.h"
#include "menus/widgets/hints.h"

namespace tandril::content::screen_kit {
namespace {

// How far an object is from its rest.
struct Displacement {
    // The defaults mean rest, which is why applying an empty Displacement undoes a motion.
    float scale = 1, rise = 0, turn = 0;
};

Displacement DisplacementAt(Motion motion, float seconds) {
    const auto wave = [&](float period) { return std::sin(seconds * 2 * kPi / period); };
    switch (motion) {
        case Motion::PopIn: return {.scale = seconds < 0.28f ? 0.7f + 0.3f * Eased(Ease::OutBack, seconds / 0.28f) : 1};
        case Motion::Pulse: return {.scale = 1 + 0.04f * wave(1.1f)};
        case Motion::Bob: return {.rise = 9 * wave(2)};
        // Shakes for the first 0.7 of every 1.8 seconds and fades meanwhile: after 0.35 seconds
        // the swing is down to half, 4.5 degrees.
        case Motion::Wiggle: return {.turn = 9 * wave(0.18f) * Clamp01(1 - Repeat(seconds, 1.8f) / 0.7f)};
        // One turn takes 22.5 seconds. Where the angle wraps, the step applied is a whole turn
        // out, which looks the same.
        case Motion::Spin: return {.turn = Repeat(-16 * seconds, 360)};
    }
    return {};
}

// Plays one motion on its object. It applies only the change since the last frame, so game code can move the same
// object meanwhile.
class Mover : public Component {
public:
    explicit Mover(Motion motion) : motion_(motion) {}

    // Starting again from 0 is what makes PopIn play each time the object is shown.
    void OnEnabled() override { Apply(DisplacementAt(motion_, seconds_ = 0)); }
    void OnFrame() override { Apply(DisplacementAt(motion_, seconds_ += Time::UnscaledDelta())); }
    void OnDisabled() override { Apply({}); }

private:
    void Apply(Displacement next) {
        const Displacement last = std::exchange(applied_, next);
        SceneObject& object = Object();
        if (next.scale != last.scale) {
            // A scale other than the one left here last time was set by other code and becomes the
            // new rest. An object at scale 2 is picked up this way on the first change, as the
            // rest starts at 1; PopIn then begins it at 1.4.
            if (object.LocalScale() != restScale_ * last.scale) restScale_ = object.LocalScale();
            object.SetLocalScale(restScale_ * next.scale);
        }
        // Turn and rise are added as differences, so whatever other code adds in between is kept.
        if (next.turn != last.turn) object.Rotate({0, 0, next.turn - last.turn});
        if (next.rise != last.rise) {
            auto& rect = ui::RectTransform::Of(object);
            rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, next.rise - last.rise));
        }
    }

    Motion motion_;
    float seconds_ = 0;
    Displacement applied_;
    Vec3 restScale_ = kOne;
};

ui::ParticleEffect& AddParticles(Parent parent, std::string name, Place place, Color color) {
    SceneObject& object = AddGroup(parent, std::move(name), place);
    auto& rect = ui::RectTransform::Of(object);
    // Must come before the next line, which shrinks the rectangle. Only the width counts.
    object.SetLocalScale(rect.Size().x);
    // Makes the rectangle 1 by 1 under any anchors: a fixed 300 becomes 300 - 300 + 1, and one
    // stretched over 500 gets a delta of -499.
    rect.SetSizeDelta(rect.SizeDelta() - rect.Size() + 1.0f);
    auto& effect = object.Add<ui::ParticleEffect>();
    effect.sprite = Art::Sparkle;
    effect.color = color;
    return effect;
}

}  // namespace

SceneObject& AddRays(Parent parent, std::string name, Place place, Color color) {
    // A full colour, half transparent over its opposite, reads as mud and not as light.
    const Color light = Lerp(color, Palette::White.WithAlpha(color.a), 0.45f);
    // Gold comes out near (1, 0.92, 0.57); its alpha is unchanged because the white it is mixed
    // with has the same alpha.
    ui::Image& rays = AddImage(parent, std::move(name), Art::Rays, place.OrSize(420, 420), light);
    Animate(rays, Motion::Spin);
    return rays.Object();
}

SceneObject& AddTapHint(Parent parent, std::string name, Place place) {
    ui::Image& hand = AddIcon(parent, std::move(name), Icon::Hand1, place.OrSize(140, 140));
    // Puts the fingertip on the place: at 140 wide, the pivot is 35 in from the left and 35 down
    // from the top.
    hand.Rectangle().SetPivot({0.25f, 0.75f});
    auto& tap = hand.Object().Add<TipTap>();
    tap.Hand = hand;
    tap.Tap1 = Icon::Hand1;
    tap.Tap2 = Icon::Hand2;
    tap.Tap3 = Icon::Hand3;
    return hand.Object();
}

ui::ParticleEffect& AddBurst(Parent parent, std::string name, Place place, Color color) {
    ui::ParticleEffect& effect = AddParticles(parent, std::move(name), place.OrSize(300, 300), color);
    effect.Object().SetActive(false);
    return effect;
}

ui::ParticleEffect& AddSparkles(Parent parent, std::string name, Place place, Color color) {
    ui::ParticleEffect& effect = AddParticles(parent, std::move(name), place.OrSize(200, 200), color);
    effect.loop = true;
    effect.count = 6;
    effect.life = 1.2f;
    effect.particleSize = 0.18f;
    return effect;
}

Component& Animate(Parent target, Motion motion) {
    return target->Add<Mover>(motion);
}

}  // namespace tandril::content::screen_kit
