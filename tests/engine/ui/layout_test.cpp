/*
 * Checks where rectangles, grid cells and letters end up, by numbers alone and without drawing a
 * frame. The canvas tests share a fixture with a 640 by 1136 reference size: they change a setting
 * or the screen size and then read positions, some in canvas units and some in screen pixels. The
 * text tests need no canvas and lay out strings or measure letter pictures directly.
 */
#include "engine/render/font.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "support/canvas_fixture.h"

namespace tandril::ui {
namespace {

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, ScalesByItsSettings) {
    Resize(1280, 1136);
    // The screen is 2 times the reference width and 1 times its height. Halfway between is the
    // geometric mean, the square root of 2, and not 1.5.
    for (const auto& [match, scale] : {std::pair{0.0f, 2.0f}, {1.0f, 1.0f}, {0.5f, std::sqrt(2.0f)}}) {
        canvas.matchWidthOrHeight = match;
        Frames();
        EXPECT_TRUE(IsNear(canvas.Rectangle().Size(), Vec2(1280, 1136) / scale)) << match;
        EXPECT_TRUE(IsNear(canvas.Rectangle().WorldCorners()[2], {1280, 1136}));
    }
    // The match is still 0.5 from the loop, yet the smaller ratio of 1 must win. A manual height
    // then overrules both: 1136 / 284 = 4.
    canvas.keepReferenceInView = true;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1);
    canvas.manualHeight = 284;
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 4);
}

TEST_F(CanvasLayout, AnchorsFollowTheScreenAndKeepAMoveOfTheObject) {
    auto& bar = Add<RectTransform>("Bar", {}, {});
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0, 1});
    // The bar spans x from 10 to 640 - 30 = 610 and y from 1036 to 1136. The knob hangs on the
    // middle of its right edge, (610, 1086), and starts 20 to the left of it.
    bar.SetOffsets({10, -100}, {-30, 0});
    auto& knob = Add<RectTransform>("Knob", {-20, 0}, {20, 20}, &bar);
    knob.SetAnchors({1, 0.5f}, {1, 0.5f});
    EXPECT_TRUE(IsNear(bar.Size(), {600, 100}));
    EXPECT_TRUE(IsNear(knob.Object().Position(), {590, 1086}));

    // A world position is turned back into an offset from the anchor: 500 - 610 = -110. That
    // offset has to survive the resize, so the knob stays 30 + 110 = 140 units from the right
    // edge, at a scale of 2.
    knob.Object().SetPosition({500, 1086, -7});
    EXPECT_TRUE(IsNear(knob.AnchoredPosition(), {-110, 0}));
    Resize(2000, 2272);
    EXPECT_TRUE(IsNear(knob.Object().Position(), {2000 - 2 * 140, 2272 - 2 * 50}));
    EXPECT_FLOAT_EQ(knob.Object().LocalPosition().z, -7);
}

TEST_F(CanvasLayout, HitTestsFollowTurnsAndScalesEvenWithoutDepth) {
    auto& rect = Add<RectTransform>("Plank", {}, {100, 10});
    rect.Object().SetLocalEulerAngles({0, 0, 90});
    // Turned and doubled, the plank reaches 100 up and down but only 10 sideways. The zero z scale
    // leaves its matrix without an inverse, and the hit test must work all the same.
    rect.Object().SetLocalScale({2, 2, 0});
    EXPECT_TRUE(rect.ContainsScreenPoint({320, 568 + 95}));
    EXPECT_FALSE(rect.ContainsScreenPoint({320 + 15, 568}));
    rect.Object().SetLocalScale(0);
    EXPECT_FALSE(rect.ContainsScreenPoint({320, 568}));
}

TEST_F(CanvasLayout, AGridSkipsHiddenAndIgnoredChildren) {
    auto& grid = Add<GridLayout>("Grid", {}, {250, 400});
    grid.spacing = {10, 20};
    std::vector<LayoutElement*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Add<LayoutElement>("Cell", {7, 7}, {1, 1}, &grid));
    cells[0]->Object().SetActive(false);
    cells[1]->ignoreLayout = true;
    cells[4]->preferredWidth = 40;
    Frames();
    EXPECT_TRUE(IsNear(cells[1]->Rectangle().AnchoredPosition(), {7, 7}));
    // Three cells take part. Two columns of 100 with a gap of 10 fit into 250 and three do not, so
    // the centres lie at x = -55 and 55, and with a row gap of 20 at y = 60 and -60. The narrower
    // last cell stays centred in its place.
    EXPECT_TRUE(IsNear(cells[3]->Rectangle().AnchoredPosition(), {55, 60}));
    EXPECT_TRUE(IsNear(cells[4]->Rectangle().AnchoredPosition(), {-55, -60}));
    EXPECT_TRUE(IsNear(cells[4]->Rectangle().Size(), {40, 100}));
}

TEST_F(CanvasLayout, ALabelShrinksOnlyAsFarAsItMust) {
    auto& label = Add<Label>("Score", {}, {120, 36});
    label.SetText("12");
    EXPECT_EQ(label.FittedFontSize(), label.fontSize);
    label.SetText("1,234,567,890");
    EXPECT_THAT(label.TextSize().x, testing::AllOf(testing::Gt(105), testing::Le(120)));
    // With room again the full size returns, so the shrunken size must not become the new starting
    // point.
    label.Rectangle().SetSizeDelta({400, 36});
    EXPECT_EQ(label.FittedFontSize(), label.fontSize);
}

// Writes the letters with a bar for each line break, so an empty line shows as two bars in a row.
// The cast keeps one byte, which suits ASCII only.
std::string Lines(const TextLayout& layout) {
    std::string text;
    int line = 0;
    for (const TextLayout::Letter& letter : layout.Letters()) {
        for (; line < letter.line; ++line) text += '|';
        text += static_cast<char>(letter.codePoint);
    }
    return text;
}

TEST(TextLayout, WrapsBetweenWordsAndIgnoresSpacesAtTheEndsOfLines) {
    TextLayout layout;
    layout.Set("run run", 100);
    const float twoWords = layout.LineWidth(0);
    // The extra 0.1 keeps rounding from pushing the second word off the line. A word wider than
    // the line stays whole on a line of its own.
    layout.Set("run run run run \n\n unbreakableword", twoWords + 0.1f);
    EXPECT_EQ(Lines(layout), "runrun|runrun||unbreakableword");
    EXPECT_NEAR(layout.LineWidth(0), twoWords, 0.001f);
    EXPECT_NEAR(layout.LineWidth(1), twoWords, 0.001f);
}

TEST(TextLayout, ReadsColourTagsAndShowsBrokenOnes) {
    TextLayout layout;
    // A tag that is malformed or cut off by the end of the text is shown as plain letters.
    layout.Set("<color=#FF0000>a</color>b<color=#00FF0000>c<color=#12>d<color=#", 100);
    EXPECT_EQ(Lines(layout), "abc<color=#12>d<color=#");
    EXPECT_EQ(layout.Letters()[0].color, Color::kRed);
    EXPECT_EQ(layout.Letters()[1].color, std::nullopt);
    EXPECT_EQ(layout.Letters()[2].color, Color::kGreen.WithAlpha(0));
}

TEST(Font, DecodesUtf8AndSurvivesDamage) {
    std::u32string decoded;
    // Each call must take at least one byte off the text, or the loop would never end. A stray
    // byte and a broken sequence give one replacement character each, and the z after the broken
    // lead byte is kept.
    for (std::string_view text = "é€\x80\xE2z\xF0\x9F"; !text.empty();) decoded += TakeCodePoint(text);
    EXPECT_EQ(decoded, U"é€\uFFFD\uFFFDz\uFFFD");
}

TEST(Font, AnOutlineSurroundsItsLetterEvenly) {
    for (char32_t letter : U"HjÅ,") {
        // The range includes the literal's closing zero, which is not a letter to draw.
        if (letter == 0) break;
        const Rect plain = Font::Game().Picture(letter, 60).box, outlined = Font::Game().Picture(letter, 60, 6).box;
        EXPECT_LT(glm::distance(outlined.Min(), plain.Min() - 6.0f), 1.5f) << int(letter);
        EXPECT_LT(glm::distance(outlined.Max(), plain.Max() + 6.0f), 1.5f) << int(letter);
    }
    EXPECT_NEAR(Font::Game().Picture('H', 60).box.y, 0, 1) << "it stands on the baseline";
}

}  // namespace
}  // namespace tandril::ui
