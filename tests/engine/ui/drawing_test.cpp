/*
 * Draws a 640 by 1136 canvas into an offscreen window and judges the result by single pixels of a
 * screenshot. A test adds its objects over a blue backdrop, calls Draw, then reads colours with
 * At, so blue usually means that nothing covers that spot. Objects added later lie in front of
 * earlier ones, which makes the order of the Add calls part of what is tested. At reads the frame
 * of the latest Draw and must not be called before the first.
 */
#include "engine/host/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "support/canvas_fixture.h"

namespace tandril::ui {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class CanvasDrawing : public CanvasFixture {
protected:
    // The backdrop is added first, so whatever a test adds lies over it. The window already exists
    // here, since members are built before the constructor body runs.
    CanvasDrawing() { AddPlain({}, {640, 1136}, Color::kBlue); }

    Image& AddPlain(Vec2 position, Vec2 size, Color color, Component* parent = nullptr) {
        auto& image = Add<Image>("Image", position, size, parent);
        image.color = color;
        return image;
    }
    // The scene is drawn before the interface so that the interface ends up on top. Each call puts
    // a new texture in frame, so a test that compares two frames keeps its own pointer to the
    // earlier one.
    void Draw() {
        Rendering::DrawScene(640, 1136);
        Interface::Draw();
        frame = Rendering::Screenshot();
    }
    // Takes canvas coordinates, with the origin in the middle and y upwards, while pixel rows
    // count down from the top: At(0, 145) reads column 320, row 423. x must stay within -320 to
    // 319 and y within -567 to 568.
    Color32 At(int x, int y) const { return frame->Pixel(320 + x, 568 - y); }

    Window window{{.width = 640, .height = 1136, .offscreen = true}};
    // Declared after the window, so this pointer is let go before the window is destroyed.
    TexturePtr frame;
};

TEST_F(CanvasDrawing, FillsShowTheirShare) {
    Image& image = AddPlain({}, {200, 200}, Color::kRed);
    image.fillAmount = 0.3f;
    // 0.3 of 200 is 60, so a straight fill runs from -100 to -40 and is sampled 5 to either side
    // of its edge. The radial one covers 108 degrees clockwise from the top and ends 18 degrees
    // below the right; its samples lie about 13 and 24 degrees below.
    const std::tuple<FillMethod, glm::ivec2, glm::ivec2> cases[] = {{FillMethod::Horizontal, {-45, 90}, {-35, 90}},
                                                                    {FillMethod::Vertical, {90, -45}, {90, -35}},
                                                                    {FillMethod::Radial, {90, -20}, {90, -40}}};
    for (const auto& [method, inside, outside] : cases) {
        image.fillMethod = method;
        Draw();
        EXPECT_EQ(At(inside.x, inside.y), kRed) << int(method);
        EXPECT_EQ(At(outside.x, outside.y), kBlue) << int(method);
    }
}

TEST_F(CanvasDrawing, ANineSlicedBorderKeepsItsSizeAndSide) {
    auto texture = std::make_shared<Texture>(30, 30, kGreen);
    std::ranges::fill(texture->EditPixels().first(30 * 8), kRed);
    // The red rows are the top 8 of the picture, and the top border of 12 holds them all at their
    // natural size, so red ends 8 below the upper edge at 150. With the top and bottom borders
    // swapped, part of the red would fall in the stretched middle and reach y = 139.
    AddPlain({}, {300, 300}, Color::kWhite).sprite = Sprite::Create(texture, {5, 12, 5, 4});
    Draw();
    EXPECT_EQ(At(0, 145), kRed);
    EXPECT_EQ(At(0, 139), kGreen);
    EXPECT_EQ(At(0, -145), kGreen);
}

// The batcher draws vector art afresh for its size on screen and never shows the picture at its natural size.
TEST_F(CanvasDrawing, VectorArtShowsWithoutKeepingItsNaturalPixels) {
    const SpritePtr coin = Sprite::Create(Texture::Load("art/icons/coin"));
    AddPlain({}, {200, 200}, Color::kWhite).sprite = coin;
    Draw();
    EXPECT_NE(At(0, 0), kBlue);
    EXPECT_FALSE(coin->texture->HoldsPixels());
}

// Art shown for the first time is drawn on other threads and put in place before the frame is drawn, cut, filled or
// sliced as it will be in every later frame.
TEST_F(CanvasDrawing, ArtShownForTheFirstTimeLooksAsItDoesLater) {
    const SpritePtr coin = Sprite::Create(Texture::Load("art/icons/coin"));
    const SpritePtr heart = Sprite::Create(Texture::Load("art/icons/heart"));
    const SpritePtr panel = Sprite::Create(Texture::Load("art/kit/panel"), {40, 40, 40, 40});
    AddPlain({-150, 300}, {200, 200}, Color::kWhite).sprite = coin;
    Image& cropped = AddPlain({150, 300}, {240, 120}, Color::kWhite);
    cropped.sprite = heart;
    cropped.cropToAspect = true;
    Image& dial = AddPlain({-150, 0}, {200, 200}, Color::kWhite);
    dial.sprite = coin;
    dial.fillMethod = FillMethod::Radial;
    dial.fillAmount = 0.6f;
    AddPlain({150, 0}, {260, 200}, Color::kWhite).sprite = panel;
    // Twice the size is another picture, drawn in the same frame as the first.
    AddPlain({0, -300}, {400, 400}, Color::kWhite).sprite = coin;

    Draw();
    const TexturePtr first = frame;
    // Read before the second Draw, after which the statistics describe that frame instead.
    const int firstCalls = Rendering::Statistics().drawCalls;
    Draw();
    EXPECT_EQ(firstCalls, Rendering::Statistics().drawCalls) << "pictures on one page are drawn together";
    // Two empty frames would be equal as well, so these two make sure that art is there at all.
    EXPECT_NE(At(-150, 300), kBlue);
    EXPECT_NE(At(150, 0), kBlue);
    EXPECT_TRUE(std::ranges::equal(first->Pixels(), frame->Pixels()));
}

// A screen that comes up in the middle of play has its art drawn while it is hidden, and stays hidden meanwhile.
TEST_F(CanvasDrawing, AHiddenObjectsArtIsDrawnAheadWithoutShowingIt) {
    struct Hooks : Component {
        int enabled = 0;
        void OnEnabled() override { ++enabled; }
    };
    const SpritePtr coin = Sprite::Create(Texture::Load("art/icons/coin"));
    Image& screen = AddPlain({}, {400, 400}, Color::kClear);
    Image& art = AddPlain({}, {200, 200}, Color::kWhite, &screen);
    art.sprite = coin;
    auto& hooks = art.Object().Add<Hooks>();
    screen.Object().SetActive(false);
    // Adding the component to an active object may already have counted, so the count starts again
    // once the screen is hidden.
    hooks.enabled = 0;

    // This call only asks for the art. The next Draw produces it, after which the texture no
    // longer holds its natural pixels.
    Interface::DrawAhead(screen.Object());
    EXPECT_TRUE(coin->texture->HoldsPixels()) << "nothing is drawn before the interface is";
    Draw();
    EXPECT_FALSE(coin->texture->HoldsPixels());
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_FALSE(screen.Object().ActiveInHierarchy());
    EXPECT_EQ(hooks.enabled, 0);

    screen.Object().SetActive(true);
    Draw();
    EXPECT_NE(At(0, 0), kBlue);
}

TEST_F(CanvasDrawing, ClippingAndGreyingEndWithTheirObject) {
    // The image would reach x = 300, but the view cuts it off at 50.
    AddPlain({}, {600, 50}, Color::kRed, &Add<ScrollView>("List", {}, {100, 100}));
    auto& button = Add<Button>("Button", {0, 200}, {50, 50});
    button.interactable = false;
    AddPlain({}, {50, 50}, Color::kGreen, &button);
    // Added after the list and the button and outside both, so it would vanish or turn grey if
    // either effect outlasted its object.
    AddPlain({200, 0}, {50, 50}, Color::kGreen);
    Draw();
    EXPECT_EQ(At(45, 0), kRed);
    EXPECT_EQ(At(55, 0), kBlue);
    EXPECT_NEAR(At(0, 200).r, At(0, 200).g, 10);
    EXPECT_EQ(At(200, 0), kGreen);
}

TEST_F(CanvasDrawing, ALetterIsCentredWithinItsOutline) {
    auto& label = Add<Label>("Label", {}, {300, 300});
    label.SetText("I");
    label.fontSize = 200;
    label.color = Color::kRed;
    label.outlineColor = Color::kGreen;
    Draw();
    for (const glm::ivec2& way : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
        std::vector<Color32> bands;
        for (int step = 0; step < 140; ++step) {
            const Color32 pixel = At(way.x * step, way.y * step);
            // Blended pixels along the edges are skipped and repeats are merged, which leaves one
            // entry for each solid band from the middle outwards.
            const bool pure = pixel == kRed || pixel == kGreen || pixel == kBlue;
            if (pure && (bands.empty() || bands.back() != pixel)) bands.push_back(pixel);
        }
        EXPECT_THAT(bands, testing::ElementsAre(kRed, kGreen, kBlue));
    }
}

TEST_F(CanvasDrawing, AModelIsDrawnInItsTurnWithItsPartsInDepth) {
    SceneObject& model = canvas.Object().AddChild("Model");
    model.SetLocalPosition({0, 0, -150});
    model.SetLocalScale(200);
    // The green part sits 0.5 * 200 = 100 to the right and 100 further back. It is added last, yet
    // red must win where they overlap at x = 50, so depth decides within the model.
    for (const auto& [position, color] : {std::pair{kZero, Color::kRed}, {Vec3(0.5f, 0, 0.5f), Color::kGreen}}) {
        auto& part = model.AddChild("Part").Add<MeshRenderer>();
        part.Object().SetLocalPosition(position);
        part.mesh = Mesh::Quad();
        part.SetMaterial(Material::Create(Shader::Unlit, color));
    }
    // Lies at a greater depth than the model but comes later in the canvas, and must still cover
    // it: between canvas objects, order decides and depth does not.
    AddPlain({}, {20, 20}, Color::kBlue);
    Draw();
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(50, 0), kRed);
    EXPECT_EQ(At(150, 0), kGreen);
}

TEST_F(CanvasDrawing, ParticlesAreDrawnInTheirTurnAmongTheImages) {
    AddPlain({0, 30}, {20, 20}, Color::kRed);
    auto& sparkle = canvas.Object().AddChild("Sparkle").Add<ParticleSystem>();
    // One square that neither moves nor fades covers 60 to each side of the middle, and so both
    // red images. Only the red one added after it may show.
    sparkle.Configure({.look = ParticleLook::Square, .burst = 1, .speed = 0, .life = 5, .size = 120, .fadeOut = 0});
    sparkle.SetStartColor(Color::kGreen);
    AddPlain({0, -30}, {20, 20}, Color::kRed);
    Frames();
    Draw();
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(0, 30), kGreen);
    EXPECT_EQ(At(0, -30), kRed);
    EXPECT_EQ(At(200, 0), kBlue);
}

TEST_F(CanvasDrawing, AFadeMultipliesTheColourAndStaysWhereItEnds) {
    Image& image = AddPlain({}, {50, 50}, Color::kRed);
    image.CrossFadeAlpha(0, 0.5f);
    // Fifteen frames are a quarter of a second at 60 a second, half of the fade, so red stands at
    // about 255 / 2 over the blue. The 60 frames after that run well past its end.
    Frames(15);
    Draw();
    EXPECT_NEAR(At(0, 0).r, 128, 3);
    Frames(60);
    Draw();
    EXPECT_EQ(At(0, 0), kBlue);
}

}  // namespace
}  // namespace tandril::ui
