#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tandril {

// Keeps the invented runners of the leaderboard, one of whom is overtaken by a newcomer at every start of the game.
// The scene owns it; the player's own score is merged in only when the screen is filled.
class MultiplayerManager : public Component {
public:
    struct Rank {
        std::string name;
        int score = 0;

        bool operator==(const Rank&) const = default;
    };

    static constexpr int kRunners = 14;
    static constexpr std::string_view kNoRival = "None";

    static inline Ref<MultiplayerManager> Instance;

    MultiplayerManager();

    // Fills the leaderboard screen with the runners and the player.
    void RequestScores();
    // The runner just above the player's best score; named `kNoRival` when the player leads.
    Rank GetNextRival() const;

    std::vector<Rank> ranks;  // Best first.
    std::vector<std::string> namePool;

protected:
    void OnCreated() override;

private:
    bool LoadRanks();
    void GenerateRanks();
    void GenerateNewScorer();
    void SaveRanks() const;
    std::string TakeName();
};

}  // namespace tandril
