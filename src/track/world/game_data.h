#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "track/level/track_enums.h"
#include "track/world/game_constants.h"

namespace tandril {

struct BVTile;
class stCell;

enum class GameState {
    MainMenu,
    MenuStatistics,
    MenuOptions,
    MenuStore,
    MenuCharacterSelect,
    MenuMoreCoins,
    Playing,
    Pause,
    Death
};

template <>
std::span<const std::string_view> NamesOf<GameState>();

// The state of the game since launch and of the run in progress. It lives as long as the process and stores nothing
// itself: the player record is what persists.
struct GameData {
    static constexpr int VideoCoinReward = 1000;
    static constexpr int VideoGemReward = 1;

    // Game state and options
    static inline tandril::GameState GameState = tandril::GameState::MainMenu;
    static inline bool IsPaused = false;  // pausing goes through GameState
    static inline bool hasDownloadedRemoteConfig = false;
    static inline int tutorialSection = 0;
    static inline float TutorialSpeed = 1.0f;
    static inline bool InCutscene = false;
    static inline bool JustRun = false;
    static inline int NumberOfRuns = 0;  // paces the interstitial adverts
    static inline int SavedNumberOfRuns = 0;
    static inline int DeviceQuality = 0;  // 1 on a device with little memory
    static inline int CharacterUsedOnRun = 0;
    static inline float OptionSensitivity = 0.0f;
    static inline float OptionMusicVolume = 0.0f;
    static inline float OptionSoundVolume = 0.0f;

    // The wallet, mirrored from the player record, and chest progress
    static inline int localCoinsToSpend = 0;
    static inline int gemsToSpend = 0;
    static inline int m_HelmetQuantity = 0;
    static inline int m_SuperBoostQuantity = 0;
    static inline int KillsPerChest = 1;
    static inline int KillsAtStartOfRun = 0;
    static inline int ChestsAtStartOfRun = 0;

    // Run counters
    static inline int CoinsCollectedOnRun = 0;
    static inline int DistanceThisRun = 0;
    static inline float ScoreThisRun = 0.0f;
    static inline bool ScoreChanged = false;
    static inline bool HitHighscore = false;
    static inline int ResurrectionsThisRun = 0;
    static inline int BoughtResurrectionsThisRun = 0;
    static inline bool HasSeenDeathScreenThisRun = false;

    // Multipliers
    static inline int InnerScoreMultiplier = 1;
    static inline int PickupMultipier = 1;
    static inline bool IsScoreBoosting = false;
    static inline int CoinMultiplier = 1;
    static inline bool HasDoubleCoinsUpgrade = false;

    // Timers, in seconds. They start far below zero so that none counts as having just run out.
    static inline float MagnetTimeRemaining = -10000.0f;
    static inline float CoinMultiplierTimeRemaining = -10000.0f;
    static inline float ScoreMultiplierTimeRemaining = -10000.0f;
    static inline float DoubleJumpTimeRemaining = -1000.0f;
    static inline bool IsBoosting = false;
    static inline float BoostingTimeRemaining = -100.0f;
    static inline bool IsSuperBoosting = false;  // a request to start one
    static inline float SuperBoostTime = 0.0f;
    static inline bool IsInvincible = false;
    static inline bool IsResurrectionActive = false;
    static inline bool IsSuperResurrectionActive = false;
    static inline float ResurrectionTimeLeft = 0.0f;
    static inline float ResurrectionCooldownLeft = 0.0f;

    // Speed and position
    static inline float PlayerRunSpeed = GameConstants::MinSpeed;
    static inline float UnaffectedPlayerRunSpeed = GameConstants::MinSpeed;
    static inline float PlayerSpawnSpeed = GameConstants::MinSpeed;  // what the segment chooser goes by
    static inline float speedTime = 0.0f;
    static inline bool SpeedOverride = false;
    static inline float PlayerTimer = 0.0f;  // the fraction of the current cell already run
    static inline Vec3 PlayerPosition{0.0f};
    static inline std::shared_ptr<stCell> PlayerCurrentCell;
    static inline float UpdateTimeMultiplier = 1.0f;

    // Track and rival
    static inline std::vector<std::shared_ptr<BVTile>> TileSpawnList;
    static inline enCellTheme CurrentTheme = enCellTheme::China;
    static inline enCellSubTheme CurrentSubTheme = enCellSubTheme::InnerCity;
    static inline bool aiChase = true;
    static inline bool aiEnabled = false;

    // The setters of coins and consumables report what is spent to the achievements.
    static int CoinsToSpend() { return localCoinsToSpend; }
    static void SetCoinsToSpend(int coins);
    static int GemsToSpend() { return gemsToSpend; }
    static void SetGemsToSpend(int gems) { gemsToSpend = gems; }
    static int HelmetQuantity() { return m_HelmetQuantity; }
    static void SetHelmetQuantity(int quantity);
    static int SuperBoostQuantity() { return m_SuperBoostQuantity; }
    static void SetSuperBoostQuantity(int quantity);

    // The gem machine's level, the selected character's bonus and a score boost, times the factor that a death resets.
    // The score, the HUD, the shop and the end of a run all go by it.
    static int ScoreMultiplier();
    static void SetScoreMultiplier(int multiplier) { InnerScoreMultiplier = multiplier; }
    static int ScoreMultipluerNoDouble() { return InnerScoreMultiplier; }
    static void SetScoreMultipluerNoDouble(int multiplier) { InnerScoreMultiplier = multiplier; }

    static void AddCoinsToRun(int coins);
    static void AddDistanceToRun(int distance);
    static void AddScoreToRun(float score);

    static void LoadSavedData();
    static void ResetData();
};

}  // namespace tandril
