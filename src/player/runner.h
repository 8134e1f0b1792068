#pragma once

#include <algorithm>
#include <string_view>

#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "player/player_state.h"

namespace tandril {

class Coin;
class GameCoinManager;
class InputManager;

template <typename... Layers>
constexpr LayerMask OnlyLayers(Layers... layers) {
    return ((1 << layers) | ...);
}

template <typename... Layers>
constexpr LayerMask AllLayersBut(Layers... layers) {
    return ~OnlyLayers(layers...);
}

// What the hero's controller and the rival's have in common. Neither has a body: each is stepped along the track and
// finds what it touches by casting probes from sample points on the path of the frame.
class Runner : public Component {
public:
    static constexpr int UI_LAYER = 9;
    static constexpr int BREAKABLE_LAYER = 13;
    static constexpr int WALKABLE_LAYER = 14;
    static constexpr int SLIDABLE_LAYER = 15;
    static constexpr int SPRING_LAYER = 16;
    static constexpr int RAMP_LAYER = 17;
    static constexpr int GRIND_SIDE_LAYER = 18;
    static constexpr int GRIND_LAYER = 19;

    static constexpr LayerMask m_BreakableLayerMask = AllLayersBut(BREAKABLE_LAYER);
    static constexpr LayerMask m_SlidingCollisionMask = AllLayersBut(
        UI_LAYER, BREAKABLE_LAYER, WALKABLE_LAYER, SLIDABLE_LAYER, SPRING_LAYER, RAMP_LAYER, GRIND_SIDE_LAYER);

    // Downward probes start this far above the feet, so a runner steps onto anything lower.
    static constexpr float RAY_HEIGHT = 0.55f;
    static constexpr Vec3 PLAYER_RAY_OFFSET{0, 0.1f, 0.05f};
    static constexpr Vec3 PLAYER_RAY_OFFSET_RIGHT{0.25f, 0.1f, 0.05f};
    static constexpr Vec3 PLAYER_RAY_OFFSET_LEFT{-0.25f, 0.1f, 0.05f};
    static constexpr Vec3 PLAYER_RAY_OFFSET_SIDE{0, 0.1f, 0.85f};
    static constexpr Vec3 PLAYER_RAY_OFFSET_SIDE2{0, 0.1f, -0.1f};
    static constexpr Vec3 PLAYER_RAY_OFFSET_GRIND{-0.3f, -0.2f, 0};

    static constexpr float kLongestStep = 1.0f / 60.0f;
    static constexpr float kProbeRange = 1000;

    Ref<GameCoinManager> CoinManager;
    Ref<InputManager> m_InputManager;
    Ref<SceneObject> PlayerTransform;
    // Carries the effects that travel with the model, and outlives it.
    Ref<SceneObject> particleHolder;

    PlayerState currentPlayerState = PlayerState::Running;
    float PlayerUpdateTimeMultiplier = 1;
    float yRotation = 0;
    bool canJumpLand = false;  // the fall was long enough for its landing to be heard
    bool m_MovingLeft = false;
    bool checkSides = false;  // a lane change is under way
    bool inPipe = false;
    bool onSlide = false;

    Vec3 m_PreviousPositionForCoinCalc{0};  // where the frame's path starts
    Vec3 previousPlayerPos{0};              // the last sample of the forward sweep; zero before the first
    RayHit m_FrontRayCast;

    // The share of the frame time that each of its sample points stands for.
    static float SampleTime();

protected:
    // A hit this close to a ray's start counts even when the step did not reach it.
    static constexpr float kTouchDistance = 0.2f;
    static constexpr float kPipeTouchDistance = 0.1f;
    // How far ahead of its leading side a runner that changes lane looks for an obstacle.
    static constexpr Vec3 kLeadingSideReach{0, 0, 0.9f};

    void OnCreated() override;

    // Cuts the frame time into steps, so that motion is the same at any frame rate.
    template <typename Step>
    static void ForEachStep(float frameTime, Step step) {
        while (frameTime > 0) {
            const float dT = std::min(frameTime, kLongestStep);
            step(dT);
            frameTime -= dT;
        }
    }

    // Visits points along the path of the frame. Its end is left for the next frame, which starts there.
    template <typename Visit>
    void ForEachSample(Visit visit) {
        const Vec3 start = m_PreviousPositionForCoinCalc;
        const Vec3 end = ModelPosition();
        const float spacing = SampleSpacing();
        for (float s = 0; s < 1; s += spacing) {
            visit(start + (end - start) * s);
        }
        m_PreviousPositionForCoinCalc = end;
    }

    Vec3 ModelPosition() const;
    Vec3 LeadingSideOffset() const { return m_MovingLeft ? PLAYER_RAY_OFFSET_LEFT : PLAYER_RAY_OFFSET_RIGHT; }
    // Casts `m_FrontRayCast` forward; true when it hit within `nearLimit` or within the step that led to `sample`.
    bool SweepForward(Vec3 origin, LayerMask mask, Vec3 sample, float nearLimit);
    // The slide probe: the collider of a pipe that the step to `sample` entered, or none.
    SceneObject* SweepForPipe(Vec3 sample, LayerMask mask);
    // Starts the next frame's path at `position`, for a runner that was put there rather than ran there.
    void RestartSweepAt(Vec3 position);
    // Carries the model and the path of the frame along when the whole track is moved.
    void ShiftModelAndSweep(Vec3 offset);

    static bool Reaches(Vec3 position, const Coin& coin, bool onGround);
    static bool ParentHasTag(const SceneObject& object, std::string_view tag);
    // Opens the obstacle that a collider belongs to, if it is one that can be run through.
    static void Smash(const SceneObject& collider);

private:
    static float SampleSpacing();
};

}  // namespace tandril
