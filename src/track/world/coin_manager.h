#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "track/world/coin.h"

namespace tandril {

// The coin pool: it hands coins out to the cells, takes them back and spins those of the hero's cell. The main scene
// has one, and its coins are never destroyed.
class GameCoinManager : public Component {
public:
    static inline Ref<GameCoinManager> m_Instance;

    static GameCoinManager* GetInstance() { return m_Instance; }
    static void RecycleCoin(Coin* coin, CoinDestroyReason reason);

    void CreateCoins(int maxCoins);

    // With a parent the coin follows it, and the position is an offset from it.
    Coin& SpawnCoin(Vec3 pos, SceneObject* parentObject = nullptr);
    Coin& SpawnCoin(float x, float y, float z) { return SpawnCoin({x, y, z}); }
    void ActivateCoin(Coin& coin, Vec3 position, SceneObject* parentObject = nullptr);
    // The caller takes the coin out of its cell's list.
    void DestroyCoin(Coin& coin, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);

    void OnUpdate();
    void CheckCoinLists() {}

    float rot = 0.0f;
    TemplatePtr CoinPrefab;
    TemplatePtr EventTokenPrefab;
    int CoinIndex = 0;
    std::vector<Ref<Coin>> Coins;  // on the track, oldest first
    std::vector<Ref<Coin>> InactiveCoins;

protected:
    void OnCreated() override;
};

}  // namespace tandril
