/*
 * Advances the game, unscaled and real clocks by the elapsed seconds that the caller passes in,
 * and holds the values steady until the next call.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace tandril::Time {
namespace {

float scale = 1;
float delta = 0;
float unscaledDelta = 0;
double now = 0;
double unscaledNow = 0;
double realtime = 0;
std::int64_t frameCount = 0;

}  // namespace

float Delta() {
    return delta;
}
float UnscaledDelta() {
    return unscaledDelta;
}
double Now() {
    return now;
}
double UnscaledNow() {
    return unscaledNow;
}
double Realtime() {
    return realtime;
}
std::int64_t FrameCount() {
    return frameCount;
}
float Scale() {
    return scale;
}
void SetScale(float value) {
    scale = std::max(value, 0.0f);
}

void BeginFrame(float elapsed) {
    // The cut comes before the scaling: 0.5 elapsed at scale 2 gives an unscaled delta of 0.1 and
    // a delta of 0.2, while realtime gains the full 0.5.
    unscaledDelta = std::min(elapsed, kMaxDelta);
    delta = unscaledDelta * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    realtime += elapsed;
    ++frameCount;
}

void PassSuspended(float elapsed) {
    realtime += elapsed;
}

void Reset() {
    scale = 1;
    delta = unscaledDelta = 0;
    now = unscaledNow = realtime = 0;
    frameCount = 0;
}

}  // namespace tandril::Time
