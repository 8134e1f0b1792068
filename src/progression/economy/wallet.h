#pragma once

namespace tandril {

// Moves coins and emblems in and out, so that the player record and its mirror in GameData always end up equal. The
// caller checks that the player can pay, and refreshes the top bar when the change should show.
namespace Wallet {

void AddCoins(int amount);
void AddGems(int amount);
void SpendCoins(int amount);
void SpendGems(int amount);
void RefreshTopBar();

}  // namespace Wallet

}  // namespace tandril
