#pragma once

#include <string>
#include <vector>

#include "engine/host/window.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace tandril {

/// Photographs whatever is in the scene, without a display, for tests and for looking at content:
///
///     Preview preview(360, 640);
///     Instantiate(SomeTemplate());
///     preview.Shoot({0, 2.65f, -4}, {0, 1.65f, 0})->SavePng("look.png");
class Preview {
public:
    Preview(int width, int height);

    /// The scene's main camera, which is made if there is none.
    Camera& Lens();
    /// Draws the scene as it stands; run Application::Frame first for particles and clips.
    TexturePtr Shoot();
    TexturePtr Shoot(Vec3 from, Vec3 toward);

private:
    Window window_;
};

/// Pictures of one size, laid out in rows.
TexturePtr ContactSheet(const std::vector<TexturePtr>& pictures, int columns);

}  // namespace tandril
