#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/component.h"

namespace tandril {

enum class TokenType;  // defined with Tokens

// Raised by a display operation for which the game has no screen.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The display operations that a menu manager can offer; each raises `NotImplementedError` unless overridden.
// The scene owns the one concrete manager, `NMenuManager`.
class IMenuManager : public Component {
public:
    virtual void PopMenu();
    virtual void DisplayMainMenu();
    virtual void DisplaySettingsMenu();
    virtual void DisplayMoreCoinsMenu();
    virtual void DisplayAchievementsMenu();
    virtual void DisplayDailyTaskMenu();
    virtual void DisplayLevelEndMenu();
    virtual void DisplayMissionsMenu();
    virtual void DisplayPauseMenu();
    virtual void DisplayPlayMenu();
    virtual void DisplayShopMenu(const std::string& screenFrom, std::function<void()> coinUpdate);
    virtual void DisplayGetJarMenu();
    virtual void DisplayNotEnoughGemsMenu();
    virtual void HideNotEnoughGemsMenu();
    virtual void DisplayCharacterSelect();
    virtual void DisplayFreeCoinsGemsMenu();
    virtual void DisplayFriendsMenu();
    virtual void DisplayMissionCompleteMenu(bool gotMysteryBox);
    virtual void DisplayMenuHighScore(bool gotMysteryBox);
    virtual void DisplayDaredevilPopup(bool hide);
    virtual void DisplaySantaPopup(bool hide);
    virtual void DisplayMonthlyPopup();
    virtual void DisplayMenuMysteryCard();
    virtual void DisplayMenuMysteryCard(bool gotSanta);
    virtual void DisplayMenuMysteryCardPopup(bool hide);
    virtual void DisplayMenuWheelSpin();
    virtual void DisplayMenuCardCharacterUnlock(TokenType unlockedCharacterType);
};

}  // namespace tandril
