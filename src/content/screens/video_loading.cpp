/*
 * Builds the notice shown while a video loads; the VideoRewardHelper sits on the root and receives
 * only the panel, so it can show and hide the picture without switching itself off.
 */
#include "content/screens/platform_screens.h"
#include "content/ui/screen_kit.h"
#include "platform/adverts/video_reward_helper.h"

namespace tandril::content {

using namespace screen_kit;

VideoRewardHelper& BuildVideoLoadingScreen(SceneObject& parent) {
    auto [root, panel, body] = AddScreen(parent, "VideoRewardHelper", Backdrop::Purple);
    auto& helper = root.Add<VideoRewardHelper>();
    helper.videoLoadingScreen = panel;

    AddRays(body, "Rays", At(0, 40));
    Animate(AddIcon(body, "Video", Icon::Video, At(0, 40).Size(160)), Motion::Pulse);
    AddLabel(body, "VideoLoadingText", "Video Loading...", Text::Heading, At(0, -110));
    return helper;
}

}  // namespace tandril::content
