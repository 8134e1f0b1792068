#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace tandril {

namespace Moskel::Rewards {

// Counts the rewarded videos watched toward each character that is offered for them, and unlocks it at the goal. The
// scene "main" owns it; the counts live in memory and are stored with every flush.
class MKCharacterRewards : public Component {
public:
    struct CharacterReward {
        std::string name;
        int characterID = 0;
        int videosToWatch = 0;
        int videosWatched = 0;
    };

    static inline Ref<MKCharacterRewards> Instance;
    // Raised by whoever has just counted a video.
    static inline Event<> GiveReward;

    bool IsUnlocked(int id) const;
    void WatchVideo(int rewardNo);
    void CheckUnlocked();
    void LoadData();
    void SaveData() const;

    std::vector<CharacterReward> characterRewards;

protected:
    void OnCreated() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { SaveData(); }
};

}  // namespace Moskel::Rewards

using Moskel::Rewards::MKCharacterRewards;

}  // namespace tandril
