/*
 * Uses the viewport height of a fixed pixel offset directly as the holder's local y, refreshed
 * every frame.
 */
#include "platform/adverts/ad_adjuster.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace tandril {

void AdAdjuster::OnFrame() {
    constexpr float kPixelsAboveFoot = 280;
    holder->SetLocalPosition({0, cam->ScreenToViewportPoint({0, kPixelsAboveFoot, 0}).y, 0});
}

}  // namespace tandril
