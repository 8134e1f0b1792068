/*
 * Keeps the wallet, the consumables and the run's counters in static fields, and turns changes of
 * a balance into achievement progress. The setters compare the new value with the one held, so a
 * lower one counts as spent or used. LoadSavedData goes through the same setters, which means that
 * loading can report progress too. ResetData prepares a run: it loads the saved values, then
 * clears counters and sets the starting speed. The score multiplier is stored nowhere but worked
 * out from its parts at each call.
 */
#include "track/world/game_data.h"

#include "engine/host/application.h"
#include "engine/services/analytics.h"
#include "progression/characters/character_data.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"
#include "track/level/editor_statics.h"

namespace tandril {

namespace {

// A test may play one game after another in this process; each begins as a new process would.
[[maybe_unused]] const bool restoredAtReset = [] {
    using G = GameData;
    // The list is kept by hand. A new static field must be added here, or its value carries over
    // into the next game.
    Application::RestoreAtReset(
        G::GameState, G::IsPaused, G::hasDownloadedRemoteConfig, G::tutorialSection, G::TutorialSpeed, G::InCutscene,
        G::JustRun, G::NumberOfRuns, G::SavedNumberOfRuns, G::DeviceQuality, G::CharacterUsedOnRun,
        G::OptionSensitivity, G::OptionMusicVolume, G::OptionSoundVolume, G::localCoinsToSpend, G::gemsToSpend,
        G::m_HelmetQuantity, G::m_SuperBoostQuantity, G::KillsPerChest, G::KillsAtStartOfRun, G::ChestsAtStartOfRun,
        G::CoinsCollectedOnRun, G::DistanceThisRun, G::ScoreThisRun, G::ScoreChanged, G::HitHighscore,
        G::ResurrectionsThisRun, G::BoughtResurrectionsThisRun, G::HasSeenDeathScreenThisRun, G::InnerScoreMultiplier,
        G::PickupMultipier, G::IsScoreBoosting, G::CoinMultiplier, G::HasDoubleCoinsUpgrade, G::MagnetTimeRemaining,
        G::CoinMultiplierTimeRemaining, G::ScoreMultiplierTimeRemaining, G::DoubleJumpTimeRemaining, G::IsBoosting,
        G::BoostingTimeRemaining, G::IsSuperBoosting, G::SuperBoostTime, G::IsInvincible, G::IsResurrectionActive,
        G::IsSuperResurrectionActive, G::ResurrectionTimeLeft, G::ResurrectionCooldownLeft, G::PlayerRunSpeed,
        G::UnaffectedPlayerRunSpeed, G::PlayerSpawnSpeed, G::speedTime, G::SpeedOverride, G::PlayerTimer,
        G::PlayerPosition, G::PlayerCurrentCell, G::UpdateTimeMultiplier, G::TileSpawnList, G::CurrentTheme,
        G::CurrentSubTheme, G::aiChase, G::aiEnabled);
    Application::RestoreAtReset(TestRun::IsInTestingMode, TestRun::testEnvironment, TestRun::testSubTheme,
                                TestRun::TestingSpeed, CommonCoinSettings::CoinHeightCurve,
                                CommonCoinSettings::CoinLength, CommonCoinSettings::CoinNumberPerSpawn);
    Application::RestoreAtReset(GameConstants::MinSpeed, GameConstants::MaxSpeed, GameConstants::TimeTillMaxSpeed);
    return true;
}();

constexpr int kNotableBalance = 9000;
constexpr int kScoreBoostBonus = 10;
constexpr int kKindsOfConsumable = 3;

// Call this after the kind has been marked as used, because the count comes from the player
// record. The test is for exactly three; the step to four then keeps later uses from matching.
void ReportIfAllConsumablesUsed() {
    if (PlayerData::LocalNumDiffConsumablesUsed() == kKindsOfConsumable) {
        Achievements::AddProgressToAchievements(AchievementType::UseAllConsumables, 1.0f);
        // Stepping past the count makes sure that it is reported once.
        PlayerData::SetNumDiffConsumablesUsed(kKindsOfConsumable + 1);
    }
}

// The selected character's bonus, which the shop and the character select sell. A run is always made with that
// character, as its power-ups are.
int CharacterBonus() {
    const Ref<CharacterData> character = CharacterData::GetDataForID(PlayerData::CharacterSelected());
    // An unknown character adds nothing, so the multiplier can still be worked out.
    return character ? character->MultiplierBonus : 0;
}

}  // namespace

template <>
std::span<const std::string_view> NamesOf<GameState>() {
    // The names stand in the order of the enumerators, nine of each, so a new state needs its name
    // at the same position. The array is static because the returned span only points to it.
    static constexpr std::string_view kNames[] = {
        "MainMenu",      "MenuStatistics", "MenuOptions", "MenuStore", "MenuCharacterSelect",
        "MenuMoreCoins", "Playing",        "Pause",       "Death"};
    return kNames;
}

void GameData::SetCoinsToSpend(int coins) {
    // Going from 500 to 350 reports 150 coins spent. Going from 8000 to 9500 reports the whole
    // balance of 9500, not the gain. A rise to exactly 9000 reports nothing, nor does an unchanged
    // balance. The field is assigned last, since both tests need the old balance.
    if (coins < localCoinsToSpend) {
        Achievements::AddProgressToAchievements(AchievementType::SpendCoins,
                                                static_cast<float>(localCoinsToSpend - coins));
    } else if (coins > kNotableBalance && coins > localCoinsToSpend) {
        Achievements::AddProgressToAchievements(AchievementType::HaveCoins, static_cast<float>(coins));
    }
    localCoinsToSpend = coins;
}

void GameData::SetHelmetQuantity(int quantity) {
    // Only a drop counts as use; buying or loading more passes straight to the assignment.
    if (quantity < m_HelmetQuantity) {
        PlayerData::SetHelmetUsed(true);
        ReportIfAllConsumablesUsed();
    }
    m_HelmetQuantity = quantity;
}

void GameData::SetSuperBoostQuantity(int quantity) {
    if (quantity < m_SuperBoostQuantity) {
        Analytics::LogEvent("Boost", "Used", "Helicopter");
        PlayerData::SetSuperBoostUsed(true);
        ReportIfAllConsumablesUsed();
    }
    m_SuperBoostQuantity = quantity;
}

int GameData::ScoreMultiplier() {
    // With a level of 3, a character bonus of 2 and a score boost, the sum is 3 + 2 + 10 = 15; a
    // pickup factor of 2 makes it 30. The pickup factor multiplies the bonuses as well.
    return PickupMultipier * (InnerScoreMultiplier + CharacterBonus() + (IsScoreBoosting ? kScoreBoostBonus : 0));
}

void GameData::AddCoinsToRun(int coins) {
    // The two doublings stack: 5 coins with the upgrade and a CoinMultiplier of 2 count as 20.
    CoinsCollectedOnRun += coins * (HasDoubleCoinsUpgrade ? 2 : 1) * CoinMultiplier;
}

void GameData::AddDistanceToRun(int distance) {
    DistanceThisRun += distance;
}

void GameData::AddScoreToRun(float score) {
    // Raised even when the added score is zero.
    ScoreChanged = true;
    ScoreThisRun += score;
}

void GameData::LoadSavedData() {
    SavedNumberOfRuns = PlayerData::SavedNumberOfRuns();
    SetHelmetQuantity(PlayerData::Helmet());
    SetSuperBoostQuantity(PlayerData::SuperBoost());
    SetCoinsToSpend(PlayerData::Coins());
}

void GameData::ResetData() {
    InCutscene = false;
    LoadSavedData();
    HitHighscore = false;
    ScoreThisRun = 0.0f;
    CoinsCollectedOnRun = 0;
    ResurrectionsThisRun = 0;
    HasSeenDeathScreenThisRun = false;
    HasDoubleCoinsUpgrade = PlayerData::CoinDoubler() == 1;
    // Both speeds start equal, so the segment chooser begins at the pace that the hero runs.
    PlayerRunSpeed = PlayerSpawnSpeed = TestRun::StartSpeed();
    DistanceThisRun = 0;
    ResurrectionCooldownLeft = GameConstants::ResurrectionTimeout;
}

}  // namespace tandril
