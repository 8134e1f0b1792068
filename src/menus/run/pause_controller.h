#pragma once

namespace tandril {

// Stops the engine's clock for as long as any request to pause is outstanding. It is all statics, owned by no one.
struct PauseController {
    static bool paused() { return pauses > 0; }
    static float timeScale() { return unpausedTime; }
    static void SetTimeScale(float scale);
    static void SetTime();
    static void Pause(bool p = true);
    static void Unpause(bool force);

    static inline float unpausedTime = 1.0f;
    static inline int pauses = 0;
};

}  // namespace tandril
