#include "menus/widgets/drawing_settings.h"

#include "engine/host/application.h"
#include "engine/host/screen.h"

namespace tandril {

namespace {

// A test may start the game again in this process, which begins as a new process does.
[[maybe_unused]] const bool restoredAtReset =
    (Application::RestoreAtReset(DrawingSettings::ScaleType, DrawingSettings::FadeTextureAlpha), true);

}  // namespace

void DrawingSettings::DetectDimensions() {
    widthMultiplier_ = Screen::Size().x / TargetWidth;
    heightMultiplier_ = Screen::Size().y / TargetHeight;
}

const TexturePtr& DrawingSettings::FadeTexture() {
    static const TexturePtr texture = std::make_shared<Texture>(1, 1, Color32::From({0, 0, 0, FadeTextureAlpha}));
    return texture;
}

}  // namespace tandril
