/*
 * Turns a display request that the game has no screen for into a thrown error instead of a silent
 * no-op. Every body hands its text to one helper, which throws, so none of them returns to its
 * caller or changes any state. `NMenuManager` overrides some of these operations; a virtual call
 * for one of the others ends here and unwinds to whoever catches it.
 */
#include "menus/menu_manager_base.h"

namespace tandril {
namespace {

// Several operations share this text, so a message with it identifies the group and not the one
// operation that was called.
constexpr const char* kOptionsMenu = "IMenuManager: DisplayOptionsMenu";

// Appends the suffix to the given text, so "IMenuManager: PopMenu" is thrown as "IMenuManager:
// PopMenu Not Implemented".
[[noreturn]] void NotImplemented(const std::string& operation) {
    throw NotImplementedError(operation + " Not Implemented");
}

}  // namespace

void IMenuManager::PopMenu() {
    NotImplemented("IMenuManager: PopMenu");
}

void IMenuManager::DisplayMainMenu() {
    NotImplemented("IMenuManager: DisplayMainMenu");
}

void IMenuManager::DisplaySettingsMenu() {
    NotImplemented(kOptionsMenu);
}

void IMenuManager::DisplayMoreCoinsMenu() {
    NotImplemented(kOptionsMenu);
}

void IMenuManager::DisplayAchievementsMenu() {
    NotImplemented(kOptionsMenu);
}

void IMenuManager::DisplayDailyTaskMenu() {
    NotImplemented(kOptionsMenu);
}

void IMenuManager::DisplayLevelEndMenu() {
    NotImplemented(kOptionsMenu);
}

void IMenuManager::DisplayMissionsMenu() {
    NotImplemented(kOptionsMenu);
}

void IMenuManager::DisplayPauseMenu() {
    NotImplemented(kOptionsMenu);
}

void IMenuManager::DisplayPlayMenu() {
    NotImplemented(kOptionsMenu);
}

// Both parameters are unnamed because the body throws before any use of them; the callback is not
// run.
void IMenuManager::DisplayShopMenu(const std::string&, std::function<void()>) {
    NotImplemented(kOptionsMenu);
}

void IMenuManager::DisplayGetJarMenu() {
    NotImplemented("IMenuManager: DisplayGetJarMenu");
}

void IMenuManager::DisplayNotEnoughGemsMenu() {
    NotImplemented("IMenuManager: DisplayNotEnoughGems");
}

void IMenuManager::HideNotEnoughGemsMenu() {
    NotImplemented("IMenuManager: HideNotEnoughGems");
}

void IMenuManager::DisplayCharacterSelect() {
    NotImplemented("IMenuManager: CharacterSelect");
}

void IMenuManager::DisplayFreeCoinsGemsMenu() {
    NotImplemented("IMenuManager: FreeCoinsGems");
}

void IMenuManager::DisplayFriendsMenu() {
    NotImplemented("IMenuManager: DisplayFriendsMenu");
}

void IMenuManager::DisplayMissionCompleteMenu(bool) {
    NotImplemented("IMenuManager: DisplayMissionCompleteMenu");
}

void IMenuManager::DisplayMenuHighScore(bool) {
    NotImplemented("IMenuManager: DisplayMenuHighScore");
}

void IMenuManager::DisplayDaredevilPopup(bool) {
    NotImplemented("IMenuManager: DisplayDaredevilPopup");
}

void IMenuManager::DisplaySantaPopup(bool) {
    NotImplemented("IMenuManager: DisplaySantaPopup");
}

void IMenuManager::DisplayMonthlyPopup() {
    NotImplemented("IMenuManger: DisplayMonthlyPopup");
}

void IMenuManager::DisplayMenuMysteryCard() {
    NotImplemented("IMenuManger: DisplayMenuMysteryCard");
}

// A separate virtual from the one without an argument: overriding one leaves the other throwing.
void IMenuManager::DisplayMenuMysteryCard(bool) {
    NotImplemented("IMenuManger: DisplayMenuMysteryCard");
}

void IMenuManager::DisplayMenuMysteryCardPopup(bool) {
    NotImplemented("IMenuManger: DisplayMenuMysteryCardPopup");
}

void IMenuManager::DisplayMenuWheelSpin() {
    NotImplemented("IMenuManger: DisplayMenuWheelSpin");
}

void IMenuManager::DisplayMenuCardCharacterUnlock(TokenType) {
    NotImplemented("IMenuManger: DisplayMenuCardCharacterUnlock");
}

}  // namespace tandril
