#pragma once

#include <initializer_list>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "player/input/swipe.h"
#include "player/runner.h"

namespace tandril {

class AIChase;

// The rival's driver: it rates the three lanes by what lies ahead and swipes as a player would. The scene owns it, and
// the rival shows its object only for an appearance; that object has to start out active.
class AIController : public Component {
public:
    static constexpr int SLIDE_START_LAYER = 11;
    static constexpr int COIN_LAYER = 22;
    static constexpr LayerMask m_ForwardCollisionMask =
        AllLayersBut(Runner::UI_LAYER, SLIDE_START_LAYER, Runner::BREAKABLE_LAYER, Runner::RAMP_LAYER,
                     Runner::GRIND_SIDE_LAYER, COIN_LAYER);

    static inline Ref<AIController> Instance;

    // Each does nothing within 0.3 s of the last.
    void AISingleSwipe(Swipe::SwipeDirection d);
    void AIDoubleSwipe(Swipe::SwipeDirection d);
    void AISwipeMoveLaneJump(Swipe::SwipeDirection d);
    void AISwipeMoveLaneSlide(Swipe::SwipeDirection d);
    // Where the rival should act for something that stands at `p`.
    Vec3 GetJumpPosition(Vec3 p) const;

    Ref<AIChase> AIPlayer;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    // What is known of one lane. A frame overwrites only what it learns.
    struct Lane {
        float x = 0;
        RayHit ray = {};
        int rating = 0;  // higher is better
        bool canJump = false;
        bool canSlide = false;
    };

    void Rate(Lane& lane);
    bool IsRampWorthTaking(const Lane& lane) const;
    void ChangeLane();
    void MoveOneLane(const Lane& from, const Lane& to, float distance);
    void PassWhatIsAhead();
    bool IsTimeToActFor(const Lane& lane) const;
    void Send(std::initializer_list<Swipe::SwipeDirection> swipes);
    Routine SwipeEmulator();

    Lane centre_{0}, left_{-1.5f}, right_{1.5f};
    const Lane* lane_ = nullptr;  // the last one the rival was exactly in
    Vec3 playerPos{0};
    int currentLaneRating = 0;
    bool hasSwiped = false;
};

}  // namespace tandril
