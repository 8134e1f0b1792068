/*
 * Changes the balance in GameData first and then copies the result to the player record; spending
 * is adding a negative amount, so both directions share one path.
 */
#include "progression/economy/wallet.h"

#include "menus/menu_manager.h"
#include "menus/top_bar.h"
#include "progression/record/player_data.h"
#include "track/world/game_data.h"

namespace tandril::Wallet {

void AddCoins(int amount) {
    GameData::SetCoinsToSpend(GameData::CoinsToSpend() + amount);
    PlayerData::SetCoins(GameData::CoinsToSpend());
}

void AddGems(int amount) {
    GameData::gemsToSpend += amount;
    PlayerData::SetGems(GameData::gemsToSpend);
}

// Nothing here stops the balance from going below zero.
void SpendCoins(int amount) {
    AddCoins(-amount);
}
void SpendGems(int amount) {
    AddGems(-amount);
}

void RefreshTopBar() {
    NMenuManager::Manager->topBarManager->UpdateTopBar();
}

}  // namespace tandril::Wallet
