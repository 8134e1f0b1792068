/*
 * Tests the building blocks of screens on a live canvas, and the pictures they draw. The canvas
 * tests build an object, run a number of frames and then compare corners or activity with what is
 * expected. The art tests need no canvas and look at the textures directly.
 */
#include "content/ui/screen_kit.h"

#include <filesystem>

#include "engine/scene/resources.h"
#include "engine/ui/interface.h"
#include "menus/widgets/rect_utilities.h"
#include "support/canvas_fixture.h"

namespace tandril::content::screen_kit {
namespace {

using ScreenKit = CanvasFixture;

TEST_F(ScreenKit, AScreensBodyIsACentredColumnWithinTheSafeArea) {
    Resize(2000, 1136);
    // The safe area runs from y 30 to 30 + 1006 = 1036, which are the column's ends. A column 640
    // wide about the middle, x 1000, spans 680 to 1320.
    Screen::SetSafeArea({0, 30, 2000, 1006});
    auto [root, panel, body] = AddScreen(canvas, "Screen", Backdrop::Dim);
    EXPECT_FALSE(ui::Interface::IsOver({5, 5}));
    panel.SetActive(true);
    const Rect column = BVUtils::UI::GetScreenCoordinates(ui::RectTransform::Of(body));
    EXPECT_TRUE(IsNear(column.Min(), {680, 30}));
    EXPECT_TRUE(IsNear(column.Max(), {1320, 1036}));
    EXPECT_TRUE(ui::Interface::IsOver({5, 5})) << "the backdrop still covers the whole window";
}

TEST_F(ScreenKit, AMotionLeavesItsObjectAtRestHoweverItEnds) {
    for (Motion motion : {Motion::PopIn, Motion::Pulse, Motion::Bob, Motion::Wiggle, Motion::Spin}) {
        SceneObject& object = AddGroup(canvas, "Thing", At(10, 20).Size(50));
        // With a scale other than 1, a motion that put back a scale of 1 instead of the object's
        // own would be caught.
        object.SetLocalScale(2);
        // A corner shows turning and scaling as well as movement, which the centre could miss.
        const Vec2 rest = ui::RectTransform::Of(object).WorldCorners()[0];
        Component& mover = Animate(object, motion);
        Frames(3);
        EXPECT_FALSE(IsNear(ui::RectTransform::Of(object).WorldCorners()[0], rest)) << int(motion);
        // Switching off in mid-motion and on again must not make the displaced pose the new rest,
        // which the check after disabling would reveal.
        object.SetActive(false);
        object.SetActive(true);
        Frames(7);
        mover.SetEnabled(false);
        EXPECT_TRUE(IsNear(ui::RectTransform::Of(object).WorldCorners()[0], rest)) << int(motion);
    }
}

TEST_F(ScreenKit, ABurstHidesItselfAfterItsTime) {
    ui::ParticleEffect& burst = AddBurst(canvas, "Burst", At(0, 0));
    burst.Play(1);
    // The burst must still show after 55 frames and be gone after 65, which leaves some room
    // around its exact end.
    Frames(55);
    EXPECT_TRUE(burst.Object().ActiveSelf());
    Frames(10);
    EXPECT_FALSE(burst.Object().ActiveSelf());
}

// The interface draws each named picture afresh for its size on screen, so the natural one keeps only its size.
TEST(Art, ANamedPictureKeepsItsSizeButNotItsPixels) {
    const SpritePtr coin = Icon::Coin;
    EXPECT_FALSE(coin->texture->HoldsPixels());
    EXPECT_GT(coin->texture->Width(), 0);
}

// The loader skips what it does not understand without a word.
TEST(Art, EveryPictureDrawsSomething) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Folder() / "art")) {
        if (entry.path().extension() != ".svg") continue;
        const std::string path = entry.path().lexically_relative(Resources::Folder()).replace_extension();
        const TexturePtr texture = Texture::Load(path);
        ASSERT_TRUE(texture) << path;
        const auto inked = std::ranges::count_if(texture->Pixels(), [](Color32 pixel) { return pixel.a > 0; });
        // At least about one pixel in a hundred must be visible, so a picture with only a stray
        // speck fails too.
        EXPECT_GT(inked, std::ssize(texture->Pixels()) / 100) << path;
        ++pictures;
    }
    // Without this, a folder with no pictures in it would pass.
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace tandril::content::screen_kit
