/*
 * Draws the scene into an offscreen window and reads the picture back, and lays such pictures out
 * on one sheet.
 */
#include "support/preview.h"

#include "engine/host/screen.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene_object.h"

namespace tandril {

Preview::Preview(int width, int height) : window_({.width = width, .height = height, .offscreen = true}) {
    Screen::Resize(width, height);
}

Camera& Preview::Lens() {
    return Camera::Main() ? *Camera::Main() : SceneObject::Create("Camera").Add<Camera>();
}

TexturePtr Preview::Shoot() {
    // Called for its effect: a scene without a camera gets one before it is drawn.
    Lens();
    Rendering::DrawScene(window_.Width(), window_.Height());
    return Rendering::Screenshot();
}

TexturePtr Preview::Shoot(Vec3 from, Vec3 toward) {
    Lens().Object().SetPosition(from);
    Lens().Object().LookAt(toward);
    return Shoot();
}

TexturePtr ContactSheet(const std::vector<TexturePtr>& pictures, int columns) {
    const int width = pictures.at(0)->Width(), height = pictures.at(0)->Height();
    const int count = static_cast<int>(pictures.size());
    // Rows are rounded up: 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows, and the spare cells
    // keep the fill colour. An empty list has already thrown at at(0).
    auto sheet = std::make_shared<Texture>(columns * width, (count + columns - 1) / columns * height, Color32{});
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            // For 10 by 20 pictures in 3 columns, picture 4 starts at (1 * 20 + 0) * 30 + 10 =
            // 610.
            const int at = (i / columns * height + y) * sheet->Width() + i % columns * width;
            std::ranges::copy(pictures[i]->Pixels().subspan(y * width, width), sheet->EditPixels().begin() + at);
        }
    }
    return sheet;
}

}  // namespace tandril
