#pragma once

#include <algorithm>

#include "engine/render/texture.h"

namespace tandril {

enum class BVScaleType { Width, Height, Both, NoScale };

// How the screen compares with the 640 x 960 layout of the legacy controls. The multipliers are 1 until someone calls
// DetectDimensions.
struct DrawingSettings {
    static constexpr int TargetWidth = 640;
    static constexpr int TargetHeight = 960;

    static inline BVScaleType ScaleType = BVScaleType::Height;
    static inline float FadeTextureAlpha = 0.65f;

    static void DetectDimensions();
    static float ScaleMultiplier() { return std::min(widthMultiplier_, heightMultiplier_); }
    static float WidthMultiplier() { return widthMultiplier_; }
    static float HeightMultiplier() { return heightMultiplier_; }
    // One black pixel, as opaque as FadeTextureAlpha was at the first call.
    static const TexturePtr& FadeTexture();
    static bool IsSD() { return false; }

private:
    static inline float widthMultiplier_ = 1;
    static inline float heightMultiplier_ = 1;
};

}  // namespace tandril
