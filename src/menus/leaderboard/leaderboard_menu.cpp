/*
 * Shows the leaderboard and leads back to the main menu. Each Show asks MultiplayerManager for the
 * scores, and it calls back into AssignScore once for each row.
 */
#include "menus/leaderboard/leaderboard_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/leaderboard/leaderboard.h"
#include "menus/menu_manager.h"

namespace tandril {

void MultiplayerMenu::RankHolder::SetRankData(const std::string& runner, const std::string& points, Color colour) {
    name->SetText(runner);
    name->color = colour;
    score->SetText(points);
}

void MultiplayerMenu::OnFirstFrame() {
    closeBtn->onClick.Subscribe(this, &MultiplayerMenu::OnBackBtnClick);
}

void MultiplayerMenu::Show() {
    IMenu::Show();
    MultiplayerManager::Instance->RequestScores();
}

void MultiplayerMenu::AssignScore(int pos, const std::string& name, int score, bool isplayer) {
    // Throws std::out_of_range when there are fewer row holders than the 14 runners and the player
    // need.
    rankHolders.at(pos).SetRankData(name, std::to_string(score), isplayer ? playerTxtColour : defaultTxtColour);
}

void MultiplayerMenu::OnBackBtnClick() {
    NMenuManager::Manager->DisplayMainMenu();
}

}  // namespace tandril
