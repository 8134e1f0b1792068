/*
 * Plays simulated frames of a fixed length and then reads back what three scene components left
 * behind: global shader values, which objects are active, and a position on the screen. Each test
 * builds its objects first and lets RunFor drive them.
 */
#include "track/world/scene_effects.h"

#include <gtest/gtest.h>

#include "engine/host/application.h"
#include "engine/render/rendering.h"
#include "engine/ui/rect_transform.h"

namespace tandril {
namespace {

void RunFor(float seconds) {
    // Whole frames only: 0.55 s gives 33 of them, and rounding keeps a product just under a whole
    // number from losing one.
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) Application::Frame(1.0f / 60);
}

TEST(SceneEffects, TheWorldSwaysOutAndBackInFortySeconds) {
    SceneObject::Create("Sky").Add<ShaderChange>().Dynamic = true;
    RunFor(20);
    EXPECT_NEAR(Rendering::GlobalFloat("_xVal"), 1, 0.01f);
    EXPECT_EQ(Rendering::GlobalFloat("_yVal"), 0);
    RunFor(20);
    EXPECT_NEAR(Rendering::GlobalFloat("_xVal"), -1, 0.01f);
}

TEST(SceneEffects, FlashingShowsOneObjectAtATimeInTurn) {
    auto& flash = SceneObject::Create("Flash").Add<FlashSprite>();
    for (int made = 0; made < 3; ++made) flash.ButtonsToFlashBetween.emplace_back(SceneObject::Create("Frame"));
    RunFor(0.1f);
    // The checks fall at about 0.1, 0.65, 1.2 and 1.75 s, and the fourth must wrap round to the
    // first object.
    for (const int shown : {0, 1, 2, 0}) {
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(flash.ButtonsToFlashBetween[index]->ActiveSelf(), index == shown);
        RunFor(0.55f);
    }
}

TEST(SceneEffects, TheBubbleTurnsBackAtItsEdge) {
    auto& bubble = SceneObject::Create("Bubble").Add<BubbleFloat>();
    ui::RectTransform& rectangle = ui::RectTransform::Of(bubble.Object());
    rectangle.SetAnchoredPosition({-507, 500});
    bubble.movementVector = {-1, 0.5f};
    RunFor(2);
    EXPECT_GT(rectangle.AnchoredPosition().x, -507);
}

}  // namespace
}  // namespace tandril
