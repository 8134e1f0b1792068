/*
 * Holds the menu views as constants, each with a position, Euler angles in degrees and, for some,
 * a field of view.
 */
#include "player/camera/cutscene_camera_transform.h"

namespace tandril {

using Preset = CutsceneCameraTransform;

const Preset Preset::HLM2_MAINMENU{{3.85f, 0.9f, -6.62f}, {0, 285.21f, 0}, 45};
const Preset Preset::QX2_MAINMENU{{7.55f, 2.9f, 9}, {6.45f, 272.5f, 0}, 45};
const Preset Preset::QX2_MAINMENU_BANNER{{7.55f, 2.9f, 9}, {10, 272.5f, 0}, 45};
const Preset Preset::MAIN_MENU_FIRST_PLAY{{2.3f, 0.36f, -6.2f}, {358.1933f, 276.8098f, 1.658453f}, 45};
// With no field of view given, this preset and those after it take the default of 34.71.
const Preset Preset::HLM2_STORE{{0.23f, 0.58f, -1.5f}, {17, 134, 0}};
const Preset Preset::HLM2_MORECOINS{{0, 0, 0}, {0, 0, 0}};
const Preset Preset::HLM2_OPTIONS{{0.1f, 0.71f, 0.33f}, {14, 180, 0}};
const Preset Preset::HLM2_COSTUMES{{0.2563308f, 0.4140425f, -1.957166f}, {15, 245, 0}};
// A yaw of -58 faces the same way as 302.
const Preset Preset::HLM2_MISSIONS{{-0.25f, 0.416f, -1.48f}, {28, -58, -1.481f}};
const Preset Preset::HLM2_ACHIEVEMENTS{{-0.72f, 0.55f, -1.2f}, {27, 243, -1.2f}};

}  // namespace tandril
