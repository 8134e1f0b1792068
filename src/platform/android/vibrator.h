#pragma once

namespace tandril {

// The device's vibrator service.
struct Vibrator {
    // Milliseconds.
    enum class Vibration { SHORT = 100, MEDIUM = 250, LONG = 500, VERY_LONG = 1000 };

    static void Vibrate(float seconds);
    static void Vibrate(Vibration vibration);
    static void Cancel();
    static bool IsAndroid() { return true; }
};

// Vibrates only when the player allows it. This is the one for game code.
struct MKVibrator {
    static void Vibrate(float seconds);
    static void Vibrate(Vibrator::Vibration vibration);
};

}  // namespace tandril
