#include "platform/startup/remote_defaults.h"

#include "engine/scene/time.h"
#include "engine/services/remote_config.h"
#include "player/game_player.h"

namespace tandril {
namespace {

constexpr const char* kWheelPrizes =
    "{Yellow,Jackpot,1}{Orange,Emblems,5}{Red,Coins,500}{Purple,Emblems,10}"
    "{Blue,Coins,100}{Teal,Chest,1}{Green,Emblems,1}{Lime,Coins,1000}";

struct Minimum {
    const char* key;
    int least;
};

// Readers divide by the first two. A multiplier under 1 would take coins away for watching a video.
constexpr Minimum kMinimums[] = {{"Chest_Earn_Amount", 1}, {"Time_To_MaxSpeed", 1}, {"Death_Coin_Multiplier", 1}};

// The game holds the speeds as floats, in which two close values may turn out equal.
float Speed(const char* key) {
    return static_cast<float>(RemoteConfig::GetDouble(key));
}

// Run speeds are in cells a second, one cell being GameConstants::CellSpacing long. The hero passes at most one cell
// a frame, whatever it covers: past the end of its cell it starts the next one afresh. The track grows only in a frame
// that ends with the hero past the middle of a cell, and what stands on the new cells takes part only after the hero's
// next step. In the longest frame the game runs, boosting at the top speed, the hero must therefore cover less than a
// cell, or it would outrun the track, and its probes would step past obstacles that were never there for them to meet.
constexpr float kFastestRunSpeed = 1 / (Time::kMaxDelta * GamePlayer::kBoostFactor);

void RefuseWhatCannotWork() {
    for (const auto& [key, least] : kMinimums) {
        if (RemoteConfig::GetInt(key) < least) RemoteConfig::Refuse(key, "it is too small");
    }
    if (Speed("Min_Speed") < kSlowestRunSpeed)
        RemoteConfig::Refuse("Min_Speed", "the hero would take too long to reach the next cell");
    if (Speed("Max_Speed") >= kFastestRunSpeed)
        RemoteConfig::Refuse("Max_Speed", "the hero would run past obstacles without meeting them");
    for (const char* key : {"Max_Speed", "Min_Speed"}) {
        if (Speed("Max_Speed") <= Speed("Min_Speed"))
            RemoteConfig::Refuse(key, "the top speed is not above the lowest");
    }
}

}  // namespace

void RegisterRemoteDefaults() {
    RemoteConfig::SetDefaults(
        {
            {"Max_Speed", 0.8},
            {"Min_Speed", 0.4},
            {"Time_To_MaxSpeed", 200},
            {"Free_Wheel_Spin", 1200},
            {"Key_Time_Amount", 300},
            {"Chest_Earn_Amount", 30},
            {"Green_Orange_Go_Button", 0},
            {"Free_Chest_On_Double", 0},
            {"Gems_From_Bubble", 0},
            {"Daily_Login_AB", 0},
            {"Interstitial_On_Play_AB", 0},
            {"Interstitial_On_Back_AB", 0},
            {"Enemy_Spawn_Rate_AB", 1},
            {"Wheel_Prizes", kWheelPrizes},
            {"Free_Coins_Characters", 1},
            {"Death_Coin_Multiplier", 3},
            {"Character_Popup", 5},
        },
        RefuseWhatCannotWork);
}

}  // namespace tandril
