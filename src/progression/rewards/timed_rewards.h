#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/storage/date_time.h"

namespace tandril {

// A ladder of rewards for time spent running, which starts over some hours after its last rung or on a new day. The
// scene "main" owns it; its counters live in memory and are stored with every flush.
class MKTimedRewards : public Component {
public:
    enum class RewardType { Coins, Gems, Chests };

    struct TimedReward {
        void GiveReward();
        void Reset() { given = false; }

        std::string label;
        RewardType reward = RewardType::Coins;
        int amount = 0;
        float time = 0;  // Seconds of play after the rung before.
        bool given = false;
    };

    static inline Ref<MKTimedRewards> Instance;
    // Raised for every payment, while currentReward still names the rung that was paid.
    static inline Event<> giveReward;

    bool IsLadderDone() const { return currentReward >= std::ssize(timedRewards); }
    void CheckForReset();

    std::vector<TimedReward> timedRewards;
    float timer = 0;
    float resetTimer = 0;
    float resetTimerMax = 14400;
    int currentReward = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { Save(); }

private:
    void Load();
    void Save();
    void ResetLadder();

    DateTime TimeOfLastResetCheck;
    DateTime TimeOfLastCheck;
};

}  // namespace tandril
