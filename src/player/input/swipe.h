#pragma once

#include "engine/math/math.h"

namespace tandril {

// One touch on its way to becoming a swipe. Positions are screen pixels, times the game clock.
struct Swipe {
    enum class SwipeDirection { Up, Down, Left, Right, None };

    // Measured in the world, a little in front of the camera, so that it does not depend on the screen's resolution.
    static constexpr float minSwipeDistance = 0.1f;

    Vec3 swipeStart{0};
    Vec3 swipeEnd{0};
    float swipeStartTime = 0;
    float swipeEndTime = 0;
};

}  // namespace tandril
