#include "engine/math/ease.h"

#include "engine/math/math.h"

namespace tandril {
namespace {

float Overshoot(float t) {
    constexpr float kSwing = 1.7f;  // about a tenth past the goal
    const float left = t - 1;
    return 1 + left * left * ((kSwing + 1) * left + kSwing);
}

// A fall, then two rebounds that are each a quarter as high as the one before.
float Bounce(float t) {
    const float time = t * 2.5f;
    if (time < 1) return time * time;
    const float apex = time < 2 ? 1.5f : 2.25f;
    const float height = time < 2 ? 0.25f : 0.0625f;
    return 1 - height + (time - apex) * (time - apex);
}

}  // namespace

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutBack: return Overshoot(t);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

}  // namespace tandril
