#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "menus/menu.h"

namespace tandril {

namespace ui {
class Button;
class Label;
}  // namespace ui

// The leaderboard screen: one row for each invented runner and one for the player. The scene owns it, and
// `MultiplayerManager` fills it.
class MultiplayerMenu : public IMenu {
public:
    struct RankHolder {
        void SetRankData(const std::string& runner, const std::string& points, Color colour);

        Ref<ui::Label> name, score;
    };

    void Show() override;
    void AssignScore(int pos, const std::string& name, int score, bool isplayer);
    void OnBackBtnClick();

    std::vector<RankHolder> rankHolders;
    Ref<ui::Button> closeBtn;
    Color playerTxtColour, defaultTxtColour;

protected:
    void OnFirstFrame() override;
};

}  // namespace tandril
