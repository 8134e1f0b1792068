#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tandril {

namespace ui {
class Image;
}
enum class PowerUpType;

// One slot of the HUD's power-up bars, which drains while its power-up lasts. `MenuPlay` owns the slots.
class PowerupFill {
public:
    static inline std::vector<PowerupFill*> ActivePowerups;

    // Ends every running bar.
    static void Reset();

    PowerupFill() = default;
    // `ActivePowerups` holds addresses, so a slot stays where it was made.
    PowerupFill(const PowerupFill&) = delete;
    PowerupFill& operator=(const PowerupFill&) = delete;
    ~PowerupFill();

    void StartAnimation(float length, PowerUpType type);
    // Refills a bar that is already running.
    void ShowPowerup(float length, PowerUpType type);
    void Update();
    void EndPowerup();
    PowerUpType GetPowerupType() const { return currentPowerupType; }

    Ref<ui::Image> PowerupFillImage;
    Ref<SceneObject> Holder, Magnet, CoinMultiplier, Shield;
    bool Active = false;
    PowerUpType currentPowerupType{};
    float baseTime = 0.0f;
    float curTime = 0.0f;

private:
    void ShowActiveState();
};

}  // namespace tandril
