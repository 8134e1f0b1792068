#pragma once

#include "engine/math/math.h"

namespace tandril {

// A fixed view for a menu, which the run controller puts the main camera in.
struct CutsceneCameraTransform {
    Vec3 CamPosition{0};
    Vec3 CamRotation{0};  // Euler angles
    float CamFOV = 34.71f;

    static const CutsceneCameraTransform HLM2_MAINMENU, QX2_MAINMENU, QX2_MAINMENU_BANNER, MAIN_MENU_FIRST_PLAY;
    static const CutsceneCameraTransform HLM2_STORE, HLM2_MORECOINS, HLM2_OPTIONS, HLM2_COSTUMES, HLM2_MISSIONS;
    static const CutsceneCameraTransform HLM2_ACHIEVEMENTS;
};

}  // namespace tandril
