/*
 * Moves coins between two lists, Coins for those on the track and InactiveCoins for those parked.
 * Spawning takes a parked coin, making one if there is none, and destroying parks it again. The
 * update then turns the coins of the hero's cell by one shared angle.
 */
#include "track/world/coin_manager.h"

#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "track/world/cell.h"
#include "track/world/game_data.h"

namespace tandril {

void GameCoinManager::OnCreated() {
    m_Instance = this;
}

// Does nothing without a coin or before a manager exists.
void GameCoinManager::RecycleCoin(Coin* coin, CoinDestroyReason reason) {
    if (m_Instance && coin) {
        m_Instance->DestroyCoin(*coin, reason);
    }
}

void GameCoinManager::CreateCoins(int maxCoins) {
    for (int made = 0; made < maxCoins; ++made) {
        Coin& coin = Instantiate(CoinPrefab, &Object()).Add<Coin>();
        coin.Reset();
        InactiveCoins.emplace_back(coin);
    }
    Coins.reserve(InactiveCoins.capacity());
}

Coin& GameCoinManager::SpawnCoin(Vec3 pos, SceneObject* parentObject) {
    if (InactiveCoins.empty()) {
        CreateCoins(1);
    }
    // Coins leave at the front and come back at the end, so the one parked longest is used next.
    Coin& coin = *InactiveCoins.front();
    InactiveCoins.erase(InactiveCoins.begin());
    ActivateCoin(coin, pos, parentObject);
    return coin;
}

void GameCoinManager::ActivateCoin(Coin& coin, Vec3 position, SceneObject* parentObject) {
    // The count is read before this coin joins the list: with three coins out, it starts 3 times
    // 20, or 60 degrees, ahead.
    coin.Activate(position, parentObject, static_cast<int>(Coins.size()));
    coin.MonetaryValue = 1;
    coin.FromCurve = false;
    Coins.emplace_back(coin);
    // The coin multiplier may have started or ended while the coin was parked.
    if (auto* look = coin.Object().Get<CoinCheck>()) {
        look->ChangeCoins();
    }
}

void GameCoinManager::DestroyCoin(Coin& coin, CoinDestroyReason reason) {
    const auto isThisCoin = [&](const Coin* other) { return other == &coin; };
    // Listed twice, a coin could be handed out to two holders at once, so a repeated return is
    // refused.
    if (std::ranges::any_of(InactiveCoins, isThisCoin)) {
        Log::Warning("Inactive coins already has this coin!");
        return;
    }
    coin.Deactivate(reason);
    std::erase_if(Coins, isThisCoin);
    InactiveCoins.emplace_back(coin);
}

// The spin is linear in time, so one step covers a frame of any length.
void GameCoinManager::OnUpdate() {
    if (!GameData::PlayerCurrentCell) {
        return;
    }
    rot += Time::Delta() * Coin::RotationSpeed;
    const Quat spin = AngleAxis(rot, kUp);
    for (Coin* coin : GameData::PlayerCurrentCell->m_Coins) {
        coin->UpdateCoin(spin);
    }
}

}  // namespace tandril
