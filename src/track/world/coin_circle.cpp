/*
 * Runs a ring of coins that opens, turns, closes when collected and then pays out. The coins hang
 * from a holder object that is rotated, while their distance from its centre eases towards a
 * target. OnStart must come first, OnUpdate then drives the ring each frame, and Release returns
 * the coins to the pool's object.
 */
#include "track/world/coin_circle.h"

#include "engine/scene/time.h"
#include "menus/menu_manager.h"
#include "track/audio/game_audio.h"
#include "track/world/cell.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

constexpr float kOpeningSpeed = 3.0f;
constexpr float kClosingSpeed = 5.0f;
constexpr float kSettledWithin = 0.1f;
constexpr float kScorePerCoin = 10.0f;
constexpr Vec3 kNowhere{0.0f, 1000.0f, 0.0f};

}  // namespace

void CoinCircleGenerator::OnStart(stCell& cell, GameCoinManager& coinManager, int amount, Vec3 startPos) {
    m_CoinManager = coinManager;
    coinsInCircle = amount;
    coinHolder = SceneObject::Create("CoinRing");
    coinHolder->SetPosition(startPos);
    coins.clear();
    for (int made = 0; made < amount; ++made) {
        Coin& coin = coinManager.SpawnCoin(startPos);
        coin.Object().SetParent(coinHolder);
        coins.emplace_back(coin);
        // The coins are also listed in the cell, so the manager's update spins them as it does
        // loose ones.
        cell.m_Coins.emplace_back(coin);
    }
    collectTime = 0.0f;
    collected = false;
    active = true;
    moveTarget = radius;
    ringSpeed = kOpeningSpeed;
}

void CoinCircleGenerator::OnUpdate() {
    if (!active) {
        return;
    }
    // The step is a share of the remaining gap: at the opening speed of 3, a frame of 0.02 seconds
    // covers 6 percent of it.
    currentMoveAmount = Lerp(currentMoveAmount, moveTarget, Time::Delta() * ringSpeed);
    coinHolder->Rotate(kForward);
    if (collected) {
        collectTime += Time::Delta();
        if (collectTime >= timeTillCollect) {
            PayOut();
            return;
        }
    }
    ArrangeCoins();
}

void CoinCircleGenerator::ArrangeCoins() {
    // Offsets are no longer rewritten within 0.1 of the target, so a ring of radius 0.55 settles
    // at about 0.45.
    const bool moving = std::abs(currentMoveAmount - moveTarget) > kSettledWithin;
    for (int index = 0; index < std::ssize(coins); ++index) {
        Coin& coin = *coins[index];
        if (!coin.IsActive) {
            continue;
        }
        if (moving) {
            // The divisor is the full count, so 30 coins stand 12 degrees apart and a coin that
            // has gone leaves its gap.
            const float angle = 2.0f * kPi / coinsInCircle * index;
            coin.Object().SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0.0f) * currentMoveAmount);
        }
        // The holder's turn moves the coin in the world, and without this copy the manager's next
        // update would put it back.
        coin.UpdatePosition(coin.Object().Position());
    }
}

void CoinCircleGenerator::CollectAllCoins(GameCoinManager& CoinManager) {
    // A second call changes nothing, so the payout is neither delayed nor repeated.
    if (!collected) {
        m_CoinManager = CoinManager;
        moveTarget = 0.0f;
        ringSpeed = kClosingSpeed;
        collected = true;
    }
}

void CoinCircleGenerator::PayOut() {
    for (Coin* coin : coins) {
        if (!coin->IsActive) {
            continue;
        }
        GameData::AddCoinsToRun(coin->MonetaryValue);
        NMenuManager::Manager->UpdateCoinDisplay();
        GameData::AddScoreToRun(kScorePerCoin);
        if (const CellPtr& cell = GameData::PlayerCurrentCell) {
            std::erase_if(cell->m_Coins, [&](const Coin* other) { return other == coin; });
        }
        m_CoinManager->DestroyCoin(*coin, CoinDestroyReason::PLAYER_PICKUP);
        if (coin == coins.back()) {
            GameAudioController::PlayCoin(false);
        }
    }
    active = false;
}

Vec3 CoinCircleGenerator::GetRingPos() const {
    return coinHolder ? coinHolder->Position() : kNowhere;
}

void CoinCircleGenerator::Release() {
    for (Coin* coin : coins) {
        // The coins outlive the ring, so they leave the holder before it is destroyed.
        coin->Object().SetParent(&m_CoinManager->Object());
    }
    coins.clear();
    Destroy(std::exchange(coinHolder, nullptr));
    active = false;
}

}  // namespace tandril
