#pragma once

#include "engine/scene/event.h"
#include "track/level/track_enums.h"
#include "track/world/game_constants.h"

namespace tandril {

class TandrilRunEnvironment;

// Marks a run that the level editor started. The editor's main component inherits it and sets it; the game only reads.
struct TestRun {
    static constexpr std::string_view kTilesFile = "tempeditorfile_tiles.json";
    static constexpr std::string_view kSegmentsFile = "tempeditorfile_segments.json";

    static inline bool IsInTestingMode = false;
    static inline TandrilRunEnvironment* testEnvironment = nullptr;
    static inline enCellSubTheme testSubTheme = enCellSubTheme::InnerCity;
    static inline float TestingSpeed = GameConstants::MinSpeed;

    // The speed at which any run begins.
    static float StartSpeed() {
        return IsInTestingMode ? std::max(TestingSpeed, GameConstants::MinSpeed) : GameConstants::MinSpeed;
    }
};

// What all coin sets have in common. The editor's settings inherit it and raise the event after each change.
struct CommonCoinSettings {
    static inline float CoinHeightCurve = 0.8f;
    static inline float CoinLength = 8.0f;
    static inline int CoinNumberPerSpawn = 4;
    static inline Event<> OnCoinSettingsChanged;
};

}  // namespace tandril
