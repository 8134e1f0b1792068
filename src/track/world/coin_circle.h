#pragma once

#include <vector>

#include "track/world/coin.h"

namespace tandril {

class GameCoinManager;
class stCell;

// A turning ring of coins that is collected all at once. Whoever starts it owns it; the coins stay the pool's.
class CoinCircleGenerator {
public:
    void OnStart(stCell& cell, GameCoinManager& coinManager, int amount, Vec3 startPos);
    void OnUpdate();
    // Draws the ring together; it pays out a moment later.
    void CollectAllCoins(GameCoinManager& CoinManager);
    Vec3 GetRingPos() const;
    void Release();

    std::vector<Ref<Coin>> coins;
    int coinsInCircle = 30;
    float ringSpeed = 5.0f;
    float radius = 0.55f;
    float timeTillCollect = 0.5f;
    bool collected = false;
    bool active = false;

private:
    void ArrangeCoins();
    void PayOut();

    float moveTarget = 0.0f;
    float currentMoveAmount = 0.0f;
    float collectTime = 0.0f;
    Ref<SceneObject> coinHolder;
    Ref<GameCoinManager> m_CoinManager;
};

}  // namespace tandril
