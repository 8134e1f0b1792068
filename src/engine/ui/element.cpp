/*
 * Gives elements their rectangle and computes a graphic's fade on demand from its start, end and
 * clock.
 */
#include "engine/ui/element.h"

#include "engine/scene/time.h"

namespace tandril::ui {

RectTransform& Element::Rectangle() const {
    return RectTransform::Of(Object());
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // Read before the fields below change, so a new fade starts from the opacity now shown.
    fadeFrom_ = FadeAlpha();
    fadeTo_ = alpha;
    fadeSeconds_ = seconds;
    fadeIgnoresTimeScale_ = ignoreTimeScale;
    // FadeClock depends on the flag set just above.
    fadeStart_ = FadeClock();
}

float Graphic::FadeAlpha() const {
    if (fadeSeconds_ <= 0) return fadeTo_;
    return Lerp(fadeFrom_, fadeTo_, static_cast<float>(FadeClock() - fadeStart_) / fadeSeconds_);
}

double Graphic::FadeClock() const {
    return fadeIgnoresTimeScale_ ? Time::UnscaledNow() : Time::Now();
}

}  // namespace tandril::ui
