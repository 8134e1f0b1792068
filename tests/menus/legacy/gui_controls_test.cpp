/*
 * Tests a tree of drawn controls: scaling, anchoring, visibility, clicks, animation, fading and
 * scrolling. TreeOwner holds the root and passes the screen rectangle through update and then
 * draw, and the fixture adds controls below that root. A change made during a pass can therefore
 * show up a frame later. Results are read from the visible labels, from the controls' rectangles
 * and scales, and in one test from the pixels of a screenshot.
 */
#include "menus/legacy/gui_controls.h"

#include <gmock/gmock.h>

#include "engine/immediate/pass.h"
#include "engine/render/rendering.h"
#include "menus/legacy/gui_scroll_view_control.h"
#include "player/input/input_manager.h"
#include "progression/legacy/interface_holders.h"
#include "support/canvas_fixture.h"
#include "support/preview.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

using testing::ElementsAre;
using enum BVScaleType;

class TreeOwner : public Component {
public:
    GUIControl root;

protected:
    void OnGui() override {
        const Rect screen = Rect::FromCorners(Vec2(0), Screen::Size());
        // Update comes first because it works out the rectangles that the drawing then uses.
        root.OnUpdate(screen);
        root.OnDraw(screen);
    }
};

class GuiControlTest : public CanvasFixture {
protected:
    // The member root is initialised before this body runs, so the owner of the tree already takes
    // part in this first frame.
    GuiControlTest() { Frames(); }

    static Held::Label Label(std::string text, Rect rect) {
        return std::make_shared<GUILabelControl>(std::move(text), rect, gui::Style{}, NoScale);
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& [name, text] : gui::Pass::VisibleLabels()) texts.push_back(text);
        return texts;
    }
    // 200 x 100, in the middle of the screen.
    Held::Button AddButton(GUIButtonFunction click = {}) {
        return root.AddChild(std::make_shared<GUIButtonControl>(gui::Style{}, "Go", Rect{0, 0, 200, 100},
                                                                std::move(click), NoScale, Vec2(0.5f)));
    }

    GUIControl& root = SceneObject::Create("Owner").Add<TreeOwner>().root;
};

TEST_F(GuiControlTest, RectanglesScaleWithTheScreen) {
    Resize(1280, 2880);
    // The scale factors must be worked out again after the resize. Here width counts 2 and height
    // 3: Width and Height apply one factor to all four numbers, while Both uses 2 across and 3
    // down.
    DrawingSettings::DetectDimensions();
    const std::pair<BVScaleType, Rect> cases[] = {
        {Width, {20, 40, 60, 80}}, {Height, {30, 60, 90, 120}}, {Both, {20, 60, 60, 120}}, {NoScale, {10, 20, 30, 40}}};
    for (const auto& [type, scaled] : cases) {
        EXPECT_EQ(GUIControl::ScaleRectByScaleType({10, 20, 30, 40}, type), scaled) << static_cast<int>(type);
    }
}

TEST_F(GuiControlTest, ChildrenFollowTheirAnchoredParentAndShowOnlyWhileActiveAndInSight) {
    const auto button = AddButton();
    const auto caption = button->AddChild(Label("caption", {5, 6, 80, 20}));
    // The parent ends left of the screen at -20. Its child would begin at 100, in sight, but is
    // hidden along with it.
    root.AddChild(Label("aside", {-100, 0, 80, 20}))->AddChild(Label("of the one aside", {200, 0, 80, 20}));
    Resize(1000, 500);
    // The 200 x 100 button, centred in 1000 x 500, starts at 400, 200; the caption adds its own 5
    // and 6.
    EXPECT_EQ(caption->m_DrawRectangle, (Rect{405, 206, 80, 20}));
    EXPECT_THAT(Texts(), ElementsAre("caption"));

    root.SetActiveRecursively(false);
    // Only the button is switched on again; the caption below it stays off, so no text appears.
    button->SetActive(true);
    Frames();
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(GuiControlTest, AClickMayChangeTheTreeAndANewChildWaitsForTheNextUpdate) {
    // Clears the list from within the click, while the tree is being walked; the walk has to
    // survive that.
    AddButton([this] { root.Children.clear(); });
    Tap({0, 200});
    EXPECT_FALSE(GUIControl::IsMouseOverLink);
    EXPECT_EQ(root.Children.size(), 1u);
    Tap({0, 0});
    EXPECT_TRUE(GUIControl::IsMouseOverLink);
    EXPECT_TRUE(root.Children.empty());

    AddButton([this] { root.AddChild(Label("late", {0, 0, 80, 20})); });
    // Press and release are sent apart so that the texts can be read right after the click, when
    // the new child is in the tree but not yet drawn.
    Finger({0, 0}, true);
    Finger({0, 0}, false);
    ASSERT_EQ(root.Children.size(), 2u);
    EXPECT_THAT(Texts(), ElementsAre());
    Frames();
    EXPECT_THAT(Texts(), ElementsAre("late"));
}

TEST_F(GuiControlTest, AButtonBouncesInOrPulsesAndNeverOutgrowsItsRectangle) {
    const auto button = AddButton();
    const auto scalesOver = [&](int frames) {
        std::vector<float> scales;
        for (int frame = 0; frame < frames; ++frame) {
            Frames();
            scales.push_back(button->m_CurrentScale);
        }
        return scales;
    };
    button->SetActive(true);
    Frames();
    // The scale starts from nothing and gains 1.4/60 in the first frame, which makes the width
    // about 4.7. The button grows around its centre.
    EXPECT_NEAR(button->scaledRect.width, 200 * 1.4f / 60, 0.01f);
    EXPECT_TRUE(IsNear(button->scaledRect.Center(), Screen::Size() / 2.0f));
    const std::vector<float> bounce = scalesOver(30);
    EXPECT_EQ(std::ranges::max(bounce), 1);
    // The frame after the first full size is smaller again: that is the bounce, and the scale is
    // cut off at 1.
    EXPECT_LT(*std::next(std::ranges::find(bounce, 1)), 1);

    button->Animated = false;
    button->SetActive(true);
    // With Animated off, activating the button does not restart the scale from nothing.
    EXPECT_EQ(button->m_CurrentScale, bounce.back());

    button->Pulsing = true;
    const std::vector<float> pulse = scalesOver(70);
    EXPECT_EQ(std::ranges::min(pulse), 0.85f);
    EXPECT_EQ(std::ranges::max(pulse), 1);
}

TEST_F(GuiControlTest, APicturesAlphaDoesNotFadeTheNext) {
    Preview preview(200, 100);
    preview.Lens();
    const auto addPicture = [this](Color32 color, Rect rect) {
        return root.AddChild(
            std::make_shared<GUITextureControl>(std::make_shared<Texture>(1, 1, color), rect, NoScale));
    };
    addPicture({0, 0, 0, 255}, {0, 0, 200, 100});
    // Red at half strength over black gives about 128; the next picture must be back at 255, or
    // the alpha has carried over.
    addPicture({255, 0, 0, 255}, {0, 0, 100, 100})->Alpha = 0.5f;
    addPicture({255, 0, 0, 255}, {100, 0, 100, 100});
    Frames(2);
    Application::Draw();
    const TexturePtr picture = Rendering::Screenshot();
    EXPECT_NEAR(picture->Pixel(50, 50).r, 128, 2);
    EXPECT_EQ(picture->Pixel(150, 50).r, 255);
}

TEST_F(GuiControlTest, AFingerFlingsTheListOnlyOnTheStatisticsScreen) {
    auto& input = SceneObject::Create("Input").Add<InputManager>();
    Frames();
    // The view is 200 high over 1000 of content, so it can scroll by 800; one label at each end
    // shows which part is in sight.
    auto list =
        root.AddChild(std::make_shared<GUIScrollViewControl>(Rect{0, 0, 300, 200}, Rect{0, 0, 280, 1000}, NoScale));
    list->AddChild(Label("first", {0, 0, 80, 20}));
    list->AddChild(Label("last", {0, 980, 80, 20}));
    const auto drag = [&](float pixels) {
        input.OnTouchBegin({});
        Frames();
        input.OnTouchMoved({.delta = {0, pixels}});
        input.OnTouchEnded({});
    };
    Frames(2);
    drag(10);
    EXPECT_TRUE(list->IsScrollAtTop());
    EXPECT_THAT(Texts(), ElementsAre("first"));

    GameData::GameState = GameState::MenuStatistics;
    drag(10);
    // A drag of 10 moves the list by 15, one and a half times as far.
    EXPECT_NEAR(list->ScrollPosition.y, 15, 0.01f);
    // It slows by two thirds of a pixel each frame; the view keeps to whole pixels.
    Frames(60);
    // Starting at 15 and losing two thirds a frame, the list stops after some 23 frames, having
    // covered about 15 * 15 / (4/3) = 169 pixels.
    EXPECT_NEAR(list->ScrollPosition.y, 170, 10);

    const float rest = list->ScrollPosition.y;
    drag(1000);
    // However long the drag, one frame moves the list by at most 50. Coasting from that speed
    // would carry it beyond the content, so it must stop at the bottom.
    EXPECT_NEAR(list->ScrollPosition.y, rest + 50, 0.01f);
    Frames(120);
    EXPECT_TRUE(list->IsScrollAtBottom());
    EXPECT_THAT(Texts(), ElementsAre("last"));
}

}  // namespace
}  // namespace tandril
