/*
 * Turns seconds or a named length into milliseconds for Android's vibrator service, which is
 * looked up on the first call and then kept. MKVibrator checks the player's setting and passes on
 * to Vibrator, which checks nothing itself.
 */
#include "platform/android/vibrator.h"

#include <cmath>

#include "engine/services/java_bridge.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

const JavaObject& Service() {
    static const JavaObjectPtr vibrator =
        JavaBridge::CurrentActivity()->CallForObject("getSystemService", {"vibrator"});
    return *vibrator;
}

void VibrateFor(std::int64_t milliseconds) {
    Service().Call("vibrate", {milliseconds});
}

}  // namespace

void Vibrator::Vibrate(float seconds) {
    // Rounds to the nearest millisecond where a cast would cut: 0.0016 seconds gives 2, not 1.
    VibrateFor(std::llrint(seconds * 1000));
}
void Vibrator::Vibrate(Vibration vibration) {
    VibrateFor(static_cast<int>(vibration));
}
void Vibrator::Cancel() {
    Service().Call("cancel");
}

void MKVibrator::Vibrate(float seconds) {
    if (PlayerData::VibrationsAllowed()) Vibrator::Vibrate(seconds);
}

void MKVibrator::Vibrate(Vibrator::Vibration vibration) {
    if (PlayerData::VibrationsAllowed()) Vibrator::Vibrate(vibration);
}

}  // namespace tandril
