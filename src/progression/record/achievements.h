#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tandril {

enum class AchievementType {
    ScorePoints,
    Resurrect,
    RideAsCheetahOnCheetah,
    AirTime,
    SpendCoins,
    CollectCoins,
    CollectExactCoins,
    HaveCoins,
    Jump,
    Slide,
    Crash,
    UsePowerup,
    UseConsumable,
    BuyConsumable,
    BuyBike,
    BuyResourcePack,
    CompleteMission,
    PostFacebookScore,
    UpgradePowerup,
    RankUp,
    ReachMaxMult,
    ReachRank,
    HaveFriends,
    UseAllPowerups,
    UseAllConsumables,
    PurchaseASkin,
    UnlockCharacter,
    UnlockZerov,
    UnlockEricaBike,
    UnlockErica,
    UnlockZerovBike,
    UnlockBubblesBike,
    UnlockBubbles,
};

// One achievement: a goal for one kind of progress, reached within a run or over many, and frozen once reached. The
// table of all of them lives as long as the program and is loaded from the player record on first use.
class Achievements {
public:
    // The row that time off the ground is reported to.
    static constexpr int kAirTimeIndex = 5;

    static std::span<Achievements> AchievementList();
    // The same rows, for those who go by index.
    static std::span<Achievements> AchievementsArray() { return AchievementList(); }

    static void AddProgressToAchievements(AchievementType type, float progress);
    // Reaches only the rows whose goal is exactly this progress.
    static void AddExactProgressToAchievements(AchievementType type, float progress);
    static void AddProgressToSpecificAchievements(int pos, float progress);
    static void ResetOneRunAchievements();
    static void SaveAll();
    static void LoadAll();

    // The game is not connected to a game service, so these two have nothing to send.
    static void AddProgressForGooglePlayAndGameCenter() {}
    static void MakeSureCompleteOnServer() {}
    static bool SentToPlay();
    static void SetSentToPlay(bool value);

    // With no steps the goal must be reached within one run.
    Achievements(std::string_view name, AchievementType type, int goal, int steps = 0);

    float Progress() const { return m_Progress; }
    void SetProgress(float progress);
    void Save();
    void Load();

    std::string m_Name;
    std::string m_PlayId;
    std::string m_GameCenterId;
    int m_Goal;
    bool m_OneRun;
    float m_Progress = 0;
    AchievementType m_Type;
    bool m_IsDirty = false;
    bool isComplete = false;
    bool m_Incremental;
    int m_Steps;
};

}  // namespace tandril
