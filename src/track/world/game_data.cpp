#include "track/world/game_data.h"

#include "engine/services/analytics.h"
#include "progression/characters/character_data.h"
#include "progression/record/achievements.h"
#include "progression/record/player_data.h"
#include "track/level/editor_statics.h"

namespace tandril {

namespace {

constexpr int kNotableBalance = 9000;
constexpr int kScoreBoostBonus = 10;
constexpr int kKindsOfConsumable = 3;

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
    return character ? character->MultiplierBonus : 0;
}

}  // namespace

template <>
std::span<const std::string_view> NamesOf<GameState>() {
    static constexpr std::string_view kNames[] = {
        "MainMenu",      "MenuStatistics", "MenuOptions", "MenuStore", "MenuCharacterSelect",
        "MenuMoreCoins", "Playing",        "Pause",       "Death"};
    return kNames;
}

void GameData::SetCoinsToSpend(int coins) {
    if (coins < localCoinsToSpend) {
        Achievements::AddProgressToAchievements(AchievementType::SpendCoins,
                                                static_cast<float>(localCoinsToSpend - coins));
    } else if (coins > kNotableBalance && coins > localCoinsToSpend) {
        Achievements::AddProgressToAchievements(AchievementType::HaveCoins, static_cast<float>(coins));
    }
    localCoinsToSpend = coins;
}

void GameData::SetHelmetQuantity(int quantity) {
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
    return PickupMultipier * (InnerScoreMultiplier + CharacterBonus() + (IsScoreBoosting ? kScoreBoostBonus : 0));
}

void GameData::AddCoinsToRun(int coins) {
    CoinsCollectedOnRun += coins * (HasDoubleCoinsUpgrade ? 2 : 1) * CoinMultiplier;
}

void GameData::AddDistanceToRun(int distance) {
    DistanceThisRun += distance;
}

void GameData::AddScoreToRun(float score) {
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
    PlayerRunSpeed = PlayerSpawnSpeed = TestRun::StartSpeed();
    DistanceThisRun = 0;
    ResurrectionCooldownLeft = GameConstants::ResurrectionTimeout;
}

}  // namespace tandril
