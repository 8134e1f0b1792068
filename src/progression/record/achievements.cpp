/*
 * Keeps the table of achievements, adds reported progress to its rows and stores them in the
 * player record. Progress comes in by type, by exact amount or by row number, and all three paths
 * end in SetProgress, which ignores completed rows and saves a row at once when it reaches its
 * goal. Other progress waits in memory, marked dirty, until the row is saved. The table is built
 * and loaded by the first call that asks AchievementList for it.
 */
#include "progression/record/achievements.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "engine/host/application.h"
#include "progression/record/player_data.h"

namespace tandril {
namespace {

constexpr std::string_view kSentToPlayKey = "SentToPlay";

auto LoadTable() {
    using enum AchievementType;
    // Row order matters, since AddProgressToSpecificAchievements goes by position and
    // kAirTimeIndex, 5, must stay the AirTime row. Names matter too, being part of the save keys.
    // A row without the last number has to reach its goal within one run.
    auto table = std::to_array<Achievements>({
        {"Point Horde", ScorePoints, 100000},
        {"The Best There Is", ScorePoints, 500000},
        {"The Best There Was", ScorePoints, 1000000},
        {"The Best There Ever Will Be", ScorePoints, 2500000},
        {"Never Gives Up", Resurrect, 2},
        {"Board That Gravity Forgot", AirTime, 30},
        {"Make It Rain", SpendCoins, 100000, 100},
        {"And That's The Bottom Line", CollectExactCoins, 316},
        {"Best Since Day One", CollectExactCoins, 434},
        {"Booyaka Booyaka", CollectExactCoins, 619},
        {"It's Over 9000", HaveCoins, 9001},
        {"Crash Test Dummy", Crash, 100, 100},
        {"I Have the Power", UseAllPowerups, 1},
        {"Feed Me More", UseAllConsumables, 1},
        {"This Gonna Be Good", BuyConsumable, 1},
        {"Mission Possible", CompleteMission, 10, 10},
        {"Mission Improbable", CompleteMission, 25, 25},
        {"Mission Impossible", CompleteMission, 50, 50},
        {"And You Can't Teach That", CompleteMission, 100, 100},
        {"Maxed Out", UpgradePowerup, 1},
        {"A New Power Is Rising", RankUp, 1},
        {"Maxing and Relaxing", RankUp, 35, 35},
        {"Inconceivable", RankUp, 98, 98},
    });
    for (Achievements& achievement : table) achievement.Load();
    return table;
}

}  // namespace

// Read from the save on first use. A test may start the game again in this process, which reads it again.
std::span<Achievements> Achievements::AchievementList() {
    static std::optional<decltype(LoadTable())> table;
    // Being static, this registers the reset once, however often the list is asked for. A span
    // obtained before a reset must not be used after it, as the rows it points to are gone.
    [[maybe_unused]] static const bool forgottenAtReset = (Application::AtReset([] { table.reset(); }), true);
    if (!table) table = LoadTable();
    return *table;
}

void Achievements::AddProgressToAchievements(AchievementType type, float progress) {
    for (Achievements& achievement : AchievementList()) {
        if (achievement.m_Type == type) achievement.SetProgress(achievement.Progress() + progress);
    }
}

void Achievements::AddExactProgressToAchievements(AchievementType type, float progress) {
    for (Achievements& achievement : AchievementList()) {
        // For CollectExactCoins, a report of 316 reaches the row whose goal is 316, while 317
        // matches no row and changes nothing.
        if (achievement.m_Type == type && static_cast<float>(achievement.m_Goal) == progress)
            achievement.SetProgress(achievement.Progress() + progress);
    }
}

void Achievements::AddProgressToSpecificAchievements(int pos, float progress) {
    const auto table = AchievementsArray();
    if (pos < 0 || pos >= std::ssize(table))
        throw std::out_of_range("Achievements: there is no achievement " + std::to_string(pos));
    table[pos].SetProgress(table[pos].Progress() + progress);
}

void Achievements::ResetOneRunAchievements() {
    for (Achievements& achievement : AchievementList()) {
        // Completed rows are left alone, and so are rows with steps, which build up over many
        // runs.
        if (achievement.m_OneRun && achievement.Progress() < static_cast<float>(achievement.m_Goal))
            achievement.SetProgress(0);
    }
}

void Achievements::SaveAll() {
    for (Achievements& achievement : AchievementList()) achievement.Save();
}

void Achievements::LoadAll() {
    for (Achievements& achievement : AchievementList()) achievement.Load();
}

bool Achievements::SentToPlay() {
    return PlayerData::GetBoolSecure(kSentToPlayKey);
}
void Achievements::SetSentToPlay(bool value) {
    PlayerData::SetBoolSecure(kSentToPlayKey, value);
}

Achievements::Achievements(std::string_view name, AchievementType type, int goal, int steps)
    : m_Name(name), m_Goal(goal), m_OneRun(steps == 0), m_Type(type), m_Incremental(steps != 0), m_Steps(steps) {}

void Achievements::SetProgress(float progress) {
    if (isComplete) return;
    m_IsDirty = true;
    m_Progress = progress;
    if (progress >= static_cast<float>(m_Goal)) {
        // Overshoot is cut off: 90 of 100 plus 25 is kept as 100.
        m_Progress = static_cast<float>(m_Goal);
        isComplete = true;
        Save();
    }
}

void Achievements::Save() {
    if (!m_IsDirty) return;
    m_IsDirty = false;
    // The fraction is dropped, so an unfinished 12.7 is stored as 12 and loads as 12.
    PlayerData::SetIntSecure("Achiev" + m_Name, static_cast<int>(m_Progress));
    PlayerData::SetBoolSecure("CompletedAchieve" + m_Name, isComplete);
}

void Achievements::Load() {
    m_Progress = static_cast<float>(PlayerData::GetIntSecure("Achiev" + m_Name));
    isComplete = PlayerData::GetBoolSecure("CompletedAchieve" + m_Name);
}

}  // namespace tandril
