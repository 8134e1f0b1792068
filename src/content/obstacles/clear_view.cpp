#include "content/obstacles/clear_view.h"

#include "content/kit/kit.h"
#include "player/camera/camera_markers.h"
#include "player/enemies/enemy.h"
#include "track/world/coin_manager.h"
#include "track/world/game_data.h"

namespace tandril::content {
namespace {

float ScaleOnceMissed(float z) {
    constexpr float kOutOfReach = 1.0f;
    constexpr float kGone = 3.0f;
    return 1 - 0.99f * InverseLerp(kOutOfReach, kGone, GameData::PlayerPosition.z - z);
}

void Resize(SceneObject& object, float scale) {
    if (object.LocalScale().x != scale) object.SetLocalScale(scale);
}

}  // namespace

bool SeeThroughWhenPassed::Suits(const Footprint& footprint) {
    const bool isHighRail =
        footprint.shape == Shape::Rail && footprint.startHeight == kDeckHeight && footprint.height == kDeckHeight;
    return isHighRail || footprint.shape == Shape::Arch || footprint.shape == Shape::Pipe ||
           (footprint.shape == Shape::Scaffold && !footprint.parts.frontWall);
}

// Once the hero is out at its far end, all of it lies behind them and it stays glass while the camera passes. Until
// then it is glass only while the hero is in it: one that the hero has left for another lane must be seen again.
bool SeeThroughWhenPassed::HidesTheHero() const {
    constexpr float kInside = 0.4f;
    constexpr float kCameraReach = 8.0f;
    const Vec3 hero = GameData::PlayerPosition - Object().Position();
    const bool inLine = std::abs(hero.x - footprint_.shift / 2) < GameConstants::TiltRange * 0.8f;
    const bool beneath = hero.y < footprint_.height - 0.5f;
    const bool outAtTheEnd = hero.z > footprint_.length;
    return hero.z > kInside && hero.z < footprint_.length + kCameraReach &&
           ((isGlass_ && outAtTheEnd) || (inLine && beneath));
}

void SeeThroughWhenPassed::OnLateFrame() {
    static const MaterialPtr glass = Material::Create(Shader::LitTransparent, {1, 1, 1, 0.22f});
    const bool shouldBeGlass = GameData::GameState != GameState::MainMenu && HidesTheHero();
    // Seen from close by, glass is still a slab across the screen, so the camera lets go of it sooner.
    constexpr float kGlassReach = 4;
    if (std::exchange(isGlass_, shouldBeGlass) == shouldBeGlass) return;
    for (MeshRenderer* part : Object().GetAllInChildren<MeshRenderer>()) {
        part->SetMaterial(isGlass_ ? glass : LitMaterial());
        part->Object().Get<HiddenFromCloseCamera>()->reach =
            isGlass_ ? kGlassReach : HiddenFromCloseCamera::kSolidReach;
    }
}

void ShrinkWhenMissed::OnLateFrame() {
    if (GameData::GameState != GameState::Playing) return;
    // A beaten enemy's root stays behind while its clip throws the figure ahead.
    const bool isBeaten = Object().Parent()->Get<Enemy>()->isDying;
    Resize(Object(), isBeaten ? 1 : ScaleOnceMissed(Object().Position().z));
}

void ShrinkMissedCoins::OnLateFrame() {
    for (Coin* coin : GameCoinManager::m_Instance->Coins) Resize(coin->Object(), ScaleOnceMissed(coin->Position.z));
}

}  // namespace tandril::content
