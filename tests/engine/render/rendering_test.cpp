#include "engine/render/rendering.h"

#include <filesystem>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/render/atlas.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "support/preview.h"

namespace tandril {

void PrintTo(const Color32& c, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", c.r, c.g, c.b);
}

namespace {

MATCHER_P(Shows, color, "") {
    const Color seen = arg.ToColor();
    return std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}) < 0.03f;
}

/// A camera at the origin with a black background, on a square screen that shows x and y from -z to z.
class RenderingTest : public testing::Test {
protected:
    static constexpr int kSize = 100;

    RenderingTest() {
        preview.Lens().fieldOfView = 90;
        preview.Lens().backgroundColor = Color::kBlack;
    }

    static MeshRenderer& Square(Vec3 position, float size, MaterialPtr material) {
        SceneObject& object = SceneObject::Create("Square");
        object.SetPosition(position);
        object.SetLocalScale(size);
        auto& renderer = object.Add<MeshRenderer>();
        renderer.mesh = Mesh::Quad();
        renderer.SetMaterial(std::move(material));
        return renderer;
    }
    static MaterialPtr Flat(Color color) { return Material::Create(Shader::Unlit, color); }
    Color32 Middle() { return preview.Shoot()->Pixel(kSize / 2, kSize / 2); }

    Preview preview{kSize, kSize};
};

TEST_F(RenderingTest, DrawsWhereTheCameraSaysWithNearThingsInFront) {
    Rendering::WarmUp();
    // Far down the track, where single precision is at its coarsest.
    const Vec3 eye{0, 0, 24000};
    preview.Lens().Object().SetPosition(eye);
    const Vec3 upperRight = eye + Vec3(2.5f, 2.5f, 5);
    Square(upperRight, 1, Flat(Color::kRed));
    Square(eye + Vec3(0, 0, 10), 18, Flat(Color::kBlue));

    const TexturePtr frame = preview.Shoot();
    EXPECT_THAT(frame->Pixel(75, 25), Shows(Color::kRed));
    EXPECT_THAT(frame->Pixel(25, 25), Shows(Color::kBlue));
    EXPECT_THAT(frame->Pixel(75, 75), Shows(Color::kBlue));
    EXPECT_THAT(frame->Pixel(1, 1), Shows(Color::kBlack));

    EXPECT_LT(glm::distance(preview.Lens().WorldToScreenPoint(upperRight), Vec3(75, 75, 5)), 0.01f);
    EXPECT_LT(glm::distance(preview.Lens().ScreenToWorldPoint({75, 75, 5}), upperRight), 0.01f);
    EXPECT_LT(glm::distance(preview.Lens().ScreenPointToRay({75, 75}).direction, Normalized(upperRight - eye)), 0.001f);
}

TEST_F(RenderingTest, HidesBackFacesOtherLayersAndInactiveObjectsButNotMirroredOnes) {
    SceneObject& square = Square({0, 0, 5}, 2, Flat(Color::kRed)).Object();
    square.SetLocalScale({-2, 2, 2});
    EXPECT_THAT(Middle(), Shows(Color::kRed));
    square.SetLayer(kInterfaceLayer);
    EXPECT_THAT(Middle(), Shows(Color::kBlack));
    Rendering::DrawInCanvas(square, glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, -10.0f, 10.0f));
    EXPECT_THAT(Rendering::Screenshot()->Pixel(50, 50), Shows(Color::kRed));
    square.SetLayer(0);
    square.SetActive(false);
    EXPECT_THAT(Middle(), Shows(Color::kBlack));
    square.SetActive(true);
    square.Rotate({0, 180, 0});
    EXPECT_THAT(Middle(), Shows(Color::kBlack));
}

TEST_F(RenderingTest, SmoothsEdges) {
    // Its right edge runs down the middle of a column of pixels.
    Square({0.05f, 0, 5}, 2, Flat(Color::kWhite));
    EXPECT_THAT(preview.Shoot()->Pixel(60, 50), Shows(Color::kGrey));
}

// In the world, and in models within the interface, whose text and pictures are drawn over the world unsmoothed.
TEST_F(RenderingTest, BlendsTheStepsOfASlantingEdgeInEveryWayOfSmoothing) {
    SceneObject& square = Square({0, 0, 5}, 5, Flat(Color::kWhite)).Object();
    square.SetEulerAngles({0, 0, 20});
    for (bool inInterface : {false, true}) {
        square.SetLayer(inInterface ? kInterfaceLayer : 0);
        for (Smoothing way : {Smoothing::Multisampling, Smoothing::EdgeSmoothing, Smoothing::LowerResolution}) {
            Rendering::PinSmoothing(way);
            TexturePtr frame = preview.Shoot();
            if (inInterface) {
                Rendering::DrawInCanvas(square, glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, -10.0f, 10.0f));
                frame = Rendering::Screenshot();
            }
            ASSERT_EQ(frame->Width(), kSize);
            const auto blended =
                std::ranges::count_if(frame->Pixels(), [](Color32 pixel) { return pixel.r > 40 && pixel.r < 215; });
            // The square's outline crosses some 200 pixels.
            EXPECT_GT(blended, 80) << NameOf(way) << (inInterface ? " in the interface" : "");
            EXPECT_THAT(frame->Pixel(50, 50), Shows(Color::kWhite)) << NameOf(way);
            EXPECT_THAT(frame->Pixel(2, 2), Shows(Color::kBlack)) << NameOf(way);
        }
    }
    Rendering::PinSmoothing(std::nullopt);
}

// Unless the frame is multisampled, a model in the interface is smoothed over what the interface drew before it. That
// must show unchanged around the model, however bright the world drawn under it all, and the model must show whole
// within the interface's clip, as it does drawn straight into the window.
TEST_F(RenderingTest, AModelInTheInterfaceChangesOnlyThePixelsAroundIt) {
    Square({0, 0, 5}, 18, Flat(Color::kWhite));
    SceneObject& model = Square({-2, 2, 0}, 2, Flat(Color::kWhite)).Object();
    model.SetEulerAngles({0, 0, 20});
    model.SetLayer(kInterfaceLayer);
    const auto shoot = [&](Smoothing way, bool clipped) {
        Rendering::PinSmoothing(way);
        preview.Shoot();
        // What the interface drew before the model: black all over.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The model stands at (30, 30) from the top left, and clipped only its upper left quarter shows. The scissor
        // counts from the bottom left.
        const glm::ivec4 clip(0, kSize - 30, 30, 30);
        if (clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(clip.x, clip.y, clip.z, clip.w);
        }
        Rendering::DrawInCanvas(model, glm::orthoLH_NO(-5.0f, 5.0f, -5.0f, 5.0f, -10.0f, 10.0f));
        // The interface's scissor is as it was.
        glm::ivec4 box{0};
        glGetIntegerv(GL_SCISSOR_BOX, &box.x);
        EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, clipped) << NameOf(way);
        if (clipped) {
            EXPECT_EQ(box, clip) << NameOf(way);
        }
        glDisable(GL_SCISSOR_TEST);
        return Rendering::Screenshot();
    };
    for (bool clipped : {false, true}) {
        // A multisampled frame takes the model straight into the window, which has one sample a pixel.
        const TexturePtr straight = shoot(Smoothing::Multisampling, clipped);
        const auto covered = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kSize && y < kSize && straight->Pixel(x, y).r > 0;
        };
        const auto near = [&](int x, int y, int reach, bool all) {
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (covered(x + dx, y + dy) != all) return !all;
                }
            }
            return all;
        };
        for (Smoothing way : {Smoothing::EdgeSmoothing, Smoothing::LowerResolution}) {
            const TexturePtr frame = shoot(way, clipped);
            int outside = 0, missing = 0, blended = 0;
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const int red = frame->Pixel(x, y).r;
                    if (red > 0 && !near(x, y, 2, false)) ++outside;
                    if (red < 215 && near(x, y, 1, true)) ++missing;
                    if (red > 40 && red < 215) ++blended;
                }
            }
            const std::string context = fmt::format("{}{}", NameOf(way), clipped ? ", clipped" : "");
            EXPECT_EQ(outside, 0) << context;
            EXPECT_EQ(missing, 0) << context;
            EXPECT_GT(blended, clipped ? 5 : 20) << context;
        }
    }
    Rendering::PinSmoothing(std::nullopt);
}

// Against multisampling, edge smoothing must make edges near the diagonal truer than they were drawn, by blending
// along them. Each is put at each quarter of a pixel, since one sample a pixel cannot tell where in the pixel it runs.
TEST_F(RenderingTest, EdgeSmoothingBringsDiagonalEdgesNearerToMultisampling) {
    SceneObject& square = Square({}, 5, Flat(Color::kWhite)).Object();
    const auto shoot = [&](Smoothing way) {
        Rendering::PinSmoothing(way);
        const TexturePtr frame = preview.Shoot();
        Rendering::PinSmoothing(std::nullopt);
        std::vector<float> pixels;
        for (Color32 pixel : frame->Pixels()) pixels.push_back(pixel.ToColor().r);
        return pixels;
    };
    // Over the pixels next to those an edge crosses. A pixel drawn with one sample is covered when its centre is,
    // which for a straight edge is when more than half of it is.
    double unsmoothedError = 0, smoothedError = 0;
    for (float degrees : {35.0f, 40.0f, 45.0f}) {
        square.SetEulerAngles({0, 0, degrees});
        for (float quarter : {0.0f, 0.25f, 0.5f, 0.75f}) {
            square.SetPosition({quarter * 10 / kSize, 0, 5});
            const std::vector<float> truth = shoot(Smoothing::Multisampling);
            const std::vector<float> smoothed = shoot(Smoothing::EdgeSmoothing);
            const auto at = [](int x, int y) { return static_cast<std::size_t>(y * kSize + x); };
            const auto partial = [&](int x, int y) { return truth[at(x, y)] > 0.02f && truth[at(x, y)] < 0.98f; };
            for (int y = 1; y < kSize - 1; ++y) {
                for (int x = 1; x < kSize - 1; ++x) {
                    bool byAnEdge = false;
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) byAnEdge |= partial(x + dx, y + dy);
                    }
                    if (!byAnEdge) continue;
                    unsmoothedError += std::abs(truth[at(x, y)] - std::round(truth[at(x, y)]));
                    smoothedError += std::abs(truth[at(x, y)] - smoothed[at(x, y)]);
                }
            }
        }
    }
    ASSERT_GT(unsmoothedError, 100);
    EXPECT_LT(smoothedError, 0.9 * unsmoothedError);
}

TEST_F(RenderingTest, BlendsFromBackToFront) {
    Square({0, 0, 4}, 2, Material::Create(Shader::Transparent, Color::kRed.WithAlpha(0.5f)));
    Square({0, 0, 5}, 2, Material::Create(Shader::Additive, Color::kGreen));
    Square({0, 0, 6}, 2, Flat(Color::kBlue));
    EXPECT_THAT(Middle(), Shows(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(RenderingTest, AnOwnMaterialScrollsItsTextureAlone) {
    const auto stripes = std::make_shared<Texture>(1, 4, Color32::From(Color::kGreen));
    stripes->EditPixels()[0] = stripes->EditPixels()[1] = Color32::From(Color::kRed);
    stripes->repeat = true;
    const MaterialPtr shared = Material::Create(Shader::Unlit, Color::kWhite, stripes);
    Square({-2.5f, 0, 5}, 4, shared);
    Square({2.5f, 0, 5}, 4, shared).OwnMaterial().textureOffset = {0, 0.5f};

    const TexturePtr frame = preview.Shoot();
    EXPECT_THAT(frame->Pixel(25, 40), Shows(Color::kRed));
    EXPECT_THAT(frame->Pixel(75, 40), Shows(Color::kGreen));
}

TEST_F(RenderingTest, FarThingsTakeOnTheFogAndThenDissolveIntoTheBackdrop) {
    const MeshPtr white = Mesh::FromTriangles("Sky", {{-9, -3, 1}, {0, 9, 1}, {9, -3, 1}}, {0, 1, 2});
    Square(kZero, 1, Material::CreateSky({.fogColor = Color::kBlue, .fogStart = 20, .fogEnd = 60, .backdrop = white}));
    SceneObject& square = Square({0, 0, 19}, 20, Flat(Color::kRed)).Object();
    EXPECT_THAT(Middle(), Shows(Color::kRed));
    square.SetPosition({0, 0, 45});
    const Color32 hazy = Middle();
    EXPECT_GT(hazy.b, hazy.r);
    EXPECT_EQ(hazy.g, 0);
    square.SetPosition({0, 0, 59.9f});
    EXPECT_THAT(Middle(), Shows(Color::kWhite));
}

TEST_F(RenderingTest, TheBendCarriesFarThingsIntoViewAndOnlyVisibleRepeatsAreDrawnInOneCall) {
    const MaterialPtr red = Flat(Color::kRed);
    for (float x : {-4.0f, -2.0f, 2.0f, 4.0f, 40.0f}) Square({x, -3, 5}, 1, red);
    Square({-120, 0, 100}, 10, red);
    preview.Shoot();
    EXPECT_EQ(Rendering::Statistics().triangles, 8);
    EXPECT_EQ(Rendering::Statistics().drawCalls, 1);

    Rendering::SetGlobalFloat("_xVal", 5);
    const TexturePtr bent = preview.Shoot();
    EXPECT_THAT(bent->Pixel(13, 50), Shows(Color::kRed));
    EXPECT_THAT(bent->Pixel(90, 80), Shows(Color::kRed)) << "what is near stays put";
}

TEST_F(RenderingTest, DrawsRibbonsTextAndLines) {
    struct Underline : Component {
        void OnPostRender() override { Rendering::DrawLine({-5, -4.05f, 5}, {5, -4.05f, 5}, Color::kBlue); }
    };
    preview.Lens().Object().Add<Underline>();
    auto& ribbon = SceneObject::Create("Ribbon").Add<LineRenderer>();
    ribbon.positions = {{-5, 4, 5}, {5, 4, 5}};
    ribbon.width = 1;
    ribbon.color = Color::kGreen;
    auto& text = SceneObject::Create("Text").Add<WorldText>();
    text.Object().SetPosition({0, 0, 5});
    text.size = 6;
    text.color = Color::kRed;
    text.SetText("I");

    const TexturePtr frame = preview.Shoot();
    EXPECT_THAT(frame->Pixel(80, 10), Shows(Color::kGreen));
    EXPECT_THAT(frame->Pixel(50, 50), Shows(Color::kRed));
    EXPECT_THAT(frame->Pixel(80, 90), Shows(Color::kBlue));
}

TEST_F(RenderingTest, ABurstShowsWhereItsEmitterWasPutAndHidesItWhenOver) {
    SceneObject& object = SceneObject::Create("Burst");
    auto& burst = object.Add<ParticleSystem>();
    burst.Configure({.look = ParticleLook::Disc,
                     .burst = 3,
                     .hideWhenDone = true,
                     .worldSpace = true,
                     .speed = 0,
                     .life = 0.25f,
                     .size = 2});
    object.SetPosition({0, 0, 5});
    burst.SetStartColor(Color::kGreen);
    Application::Frame(0.1f);
    EXPECT_THAT(Middle(), Shows(Color::kGreen));

    for (int i = 0; i < 3; ++i) Application::Frame(0.1f);
    EXPECT_FALSE(object.ActiveSelf());
    object.SetActive(true);
    Application::Frame(0.1f);
    EXPECT_EQ(burst.ParticleCount(), 3);
}

TEST(ParticleSystemTest, AStreamFollowsItsParentsPlayAndStopAndLeavesTheGamesRandomSourceAlone) {
    SceneObject& root = SceneObject::Create("Smoke");
    auto& parent = root.Add<ParticleSystem>();
    auto& stream = root.AddChild("Stream").Add<ParticleSystem>();
    stream.Configure({.rate = 20, .playOnEnable = false, .life = 0.95f});
    const auto run = [](int frames) {
        for (int i = 0; i < frames; ++i) Application::Frame(0.1f);
    };
    Random::Seed(5);
    run(3);
    EXPECT_FALSE(stream.IsPlaying());
    parent.Play();
    run(30);
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);
    parent.Stop();
    run(5);
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);
    run(6);
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
}

TEST(TextureTest, DecodesWhatItEncodesAndRefusesAllElse) {
    const Texture picture(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {9, 8, 7, 255}});
    const std::string png = picture.EncodePng();
    const TexturePtr decoded = Texture::Decode(png);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
    EXPECT_EQ(decoded->Cropped(1, 1, 5, 5)->Pixels().size(), 1u);
    EXPECT_EQ(decoded->Cropped(1, 1, 5, 5)->Pixel(0, 0), picture.Pixel(1, 1));

    EXPECT_FALSE(Texture::Decode(""));
    EXPECT_FALSE(Texture::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Texture::Decode(R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)"));
    EXPECT_FALSE(Texture::Decode(Texture(Texture::kMaxSide + 1, 1).EncodePng()));
    EXPECT_FALSE(Texture::Load("art/no_such_picture"));
}

// Several drawn together on a few threads are the pictures that one load at a time gives, and are shared with it.
TEST(TextureTest, LoadingSeveralAtOnceGivesWhatLoadingEachDoes) {
    const std::vector<std::pair<std::string, float>> wanted{{"art/icons/coin", 2},
                                                            {"art/icons/heart", 0.5f},
                                                            {"art/no_such_picture", 1},
                                                            {"art/icons/coin", 3},
                                                            {"art/icons/coin", 2}};
    const std::vector<TexturePtr> together = Texture::LoadAll(wanted);
    ASSERT_EQ(together.size(), wanted.size());
    EXPECT_FALSE(together[2]);
    for (const std::size_t i : {0u, 1u, 3u}) {
        ASSERT_TRUE(together[i]);
        EXPECT_EQ(Texture::Load(wanted[i].first, wanted[i].second), together[i]);
        EXPECT_EQ(together[i]->VectorSource(), wanted[i].first);
    }
    const TexturePtr alone = together[0];
    const std::vector<Color32> pixels(alone->Pixels().begin(), alone->Pixels().end());
    alone->ReleasePixels();
    EXPECT_TRUE(std::ranges::equal(alone->Pixels(), pixels)) << "drawn again alone, it is the same";
    EXPECT_EQ(together[3]->Width(), 3 * Texture::Load("art/icons/coin")->Width());
    EXPECT_EQ(together[4], together[0]);
}

// Every packaged picture, known by the size it declares, is as large as when it is drawn, and draws the same pixels
// once they are read.
TEST(TextureTest, APictureLoadedUndrawnHasTheSizeAndPixelsOfOneDrawn) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Folder() / "art")) {
        if (entry.path().extension() != ".svg") continue;
        ++pictures;
        const std::string path =
            (entry.path().parent_path().lexically_relative(Resources::Folder()) / entry.path().stem()).generic_string();
        TexturePtr drawn = Texture::Load(path);
        ASSERT_TRUE(drawn) << path;
        const int width = drawn->Width(), height = drawn->Height();
        const std::vector<Color32> pixels(drawn->Pixels().begin(), drawn->Pixels().end());
        drawn.reset();

        const TexturePtr undrawn = Texture::LoadUndrawn(path);
        EXPECT_FALSE(undrawn->HoldsPixels()) << path;
        EXPECT_EQ(undrawn->VectorSource(), path);
        EXPECT_EQ(Texture::Load(path), undrawn) << "held, it is shared";
        ASSERT_EQ(std::pair(undrawn->Width(), undrawn->Height()), std::pair(width, height)) << path;
        EXPECT_TRUE(std::ranges::equal(undrawn->Pixels(), pixels)) << path;
    }
    EXPECT_GT(pictures, 100);
    EXPECT_FALSE(Texture::LoadUndrawn("art/no_such_picture"));
}

// Pictures drawn from a file let go of their pixels once the card or an atlas page has them, and draw the same ones
// again when asked; pictures that were made or changed here have nothing to draw them from.
TEST_F(RenderingTest, OnlyPicturesFromAFileLetGoOfTheirPixels) {
    constexpr Color32 kRed{255, 0, 0, 255};
    const TexturePtr bound = Texture::Load("art/icons/coin", 3), packed = Texture::Load("art/icons/heart");
    const TexturePtr edited = Texture::Load("art/icons/key"),
                     made = std::make_shared<Texture>(2, 2, Color32{9, 8, 7, 255});
    edited->EditPixels()[0] = kRed;
    const std::vector<Color32> drawn(bound->Pixels().begin(), bound->Pixels().end());

    bound->Bind();
    Atlas::Add(packed);
    edited->Bind();
    made->Bind();
    EXPECT_FALSE(bound->HoldsPixels());
    EXPECT_FALSE(packed->HoldsPixels());
    EXPECT_TRUE(edited->HoldsPixels());
    EXPECT_TRUE(made->HoldsPixels());

    EXPECT_TRUE(std::ranges::equal(bound->Pixels(), drawn));
    EXPECT_EQ(bound->Width(), 3 * Texture::Load("art/icons/coin")->Width());
    EXPECT_EQ(Texture::Load("art/icons/coin", 3), bound);
    bound->Bind();
    EXPECT_TRUE(bound->HoldsPixels()) << "bound again in the same context, it needs no upload";
    EXPECT_EQ(edited->Pixel(0, 0), kRed);
    EXPECT_GT(std::ranges::count_if(packed->Pixels(), [](Color32 pixel) { return pixel.a > 0; }), 0);
}

// A picture added to a page that is on the card already reaches the card by itself, beside what was there.
TEST_F(RenderingTest, APictureAddedToAPageOnTheCardIsShownWithTheOldOnes) {
    const auto red = std::make_shared<Texture>(300, 300, Color32{255, 0, 0, 255});
    const auto blue = std::make_shared<Texture>(300, 300, Color32{0, 0, 255, 255});
    const Atlas::Region first = Atlas::Add(red);
    first.texture->Bind();
    const Atlas::Region second = Atlas::Add(blue);
    ASSERT_EQ(second.texture, first.texture);

    Square({0, 0, 1}, 2, Material::Create(Shader::Unlit, Color::kWhite, first.texture));
    const TexturePtr shown = preview.Shoot();
    // The square shows the whole page, its top row at the top of the frame.
    const auto at = [&](Vec2 uv) {
        return shown->Pixel(static_cast<int>(uv.x * kSize), static_cast<int>(uv.y * kSize));
    };
    EXPECT_THAT(at(first.uv.Center()), Shows(Color::kRed));
    EXPECT_THAT(at(second.uv.Center()), Shows(Color::kBlue));
    EXPECT_THAT(at({0.9f, 0.9f}), Shows(Color::kBlack));
}

// Full pages live on the card alone, so a new context, whose card holds nothing yet, starts the atlas afresh.
TEST_F(RenderingTest, FullAtlasPagesLiveOnTheCardAlone) {
    const auto picture = std::make_shared<Texture>(300, 300, Color32{9, 8, 7, 255});
    const TexturePtr first = Atlas::Add(picture).texture;
    TexturePtr second = first;
    while (second == first) second = Atlas::Add(picture).texture;
    EXPECT_TRUE(first->HoldsPixels()) << "the last pictures on it are not on the card yet";
    first->Bind();
    EXPECT_FALSE(first->HoldsPixels());

    // Drawn every frame, as in the game, a page is on the card when it fills.
    TexturePtr third = second;
    while (third == second) {
        second->Bind();
        EXPECT_TRUE(second->HoldsPixels());
        third = Atlas::Add(picture).texture;
    }
    EXPECT_FALSE(second->HoldsPixels());
    EXPECT_TRUE(third->HoldsPixels());

    // A page whose last picture has not reached the card yet keeps its pixels when it fills.
    third->Bind();
    TexturePtr fourth = third;
    while (fourth == third) fourth = Atlas::Add(picture).texture;
    EXPECT_TRUE(third->HoldsPixels());
    third->Bind();
    EXPECT_FALSE(third->HoldsPixels());

    const int generation = Atlas::Generation();
    Preview fresh(kSize, kSize);
    EXPECT_NE(Atlas::Generation(), generation);
    EXPECT_NE(Atlas::Add(picture).texture, third);
}

// A new context, as when a phone hands the game a fresh one, and a change both need the pixels that were let go.
TEST_F(RenderingTest, APictureThatLetGoOfItsPixelsIsDrawnAgainForANewContextOrAChange) {
    const TexturePtr coin = Texture::Load("art/icons/coin");
    const std::vector<Color32> drawn(coin->Pixels().begin(), coin->Pixels().end());
    Square({0, 0, 10}, 16, Material::Create(Shader::Unlit, Color::kWhite, coin));
    const TexturePtr shown = preview.Shoot();
    ASSERT_FALSE(coin->HoldsPixels());
    EXPECT_THAT(shown->Pixel(kSize / 2, kSize / 2), testing::Not(Shows(Color::kBlack)));
    {
        Preview fresh(kSize, kSize);
        EXPECT_TRUE(std::ranges::equal(fresh.Shoot()->Pixels(), shown->Pixels()));
    }
    EXPECT_TRUE(std::ranges::equal(coin->EditPixels(), drawn));
}

}  // namespace
}  // namespace tandril
