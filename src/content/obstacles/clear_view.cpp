#include "content/obstacles/clear_view.h"

#include "content/kit/kit.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"

namespace tandril::content {

bool SeeThroughWhenPassed::Suits(const Footprint& footprint) {
    const bool isHighRail =
        footprint.shape == Shape::Rail && footprint.startHeight == kDeckHeight && footprint.height == kDeckHeight;
    return isHighRail || footprint.shape == Shape::Arch || footprint.shape == Shape::Pipe ||
           (footprint.shape == Shape::Scaffold && !footprint.parts.frontWall);
}

bool SeeThroughWhenPassed::HidesTheHero() const {
    constexpr float kInside = 0.4f;
    constexpr float kCameraReach = 8.0f;
    const Vec3 hero = GameData::PlayerPosition - Object().Position();
    const bool inLine = std::abs(hero.x - footprint_.shift / 2) < GameConstants::TiltRange * 0.8f;
    const bool beneath = hero.y < footprint_.height - 0.5f;
    return hero.z > kInside && hero.z < footprint_.length + kCameraReach && (isGlass_ || (inLine && beneath));
}

void SeeThroughWhenPassed::OnLateFrame() {
    static const MaterialPtr glass = Material::Create(Shader::LitTransparent, {1, 1, 1, 0.22f});
    const bool shouldBeGlass = GameData::GameState != GameState::MainMenu && HidesTheHero();
    if (std::exchange(isGlass_, shouldBeGlass) != shouldBeGlass) {
        Object().Get<MeshRenderer>()->SetMaterial(isGlass_ ? glass : LitMaterial());
    }
}

void ShrinkMissedCoins::OnLateFrame() {
    constexpr float kOutOfReach = 1.0f;
    constexpr float kGone = 3.0f;
    for (Coin* coin : GameCoinManager::m_Instance->Coins) {
        const float behind = GameData::PlayerPosition.z - coin->Position.z;
        const float scale = 1 - 0.99f * InverseLerp(kOutOfReach, kGone, behind);
        if (coin->Object().LocalScale().x != scale) coin->Object().SetLocalScale(scale);
    }
}

}  // namespace tandril::content
