/*
 * Checks the small helpers for numbers, vectors, colours, texts, lists, scene objects, rectangles
 * and sprites by calling them directly and comparing exact results. Edge cases are pinned along
 * with the usual ones: ties in rounding, empty lists, indexes out of range, inactive children.
 * Tests that depend on time or on delayed destruction advance the application by a frame
 * themselves. Randomness is seeded, so the counts repeat from run to run.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "foundation/extensions/children.h"
#include "foundation/extensions/float_parse.h"
#include "foundation/extensions/generic.h"
#include "foundation/extensions/graphics.h"
#include "foundation/extensions/helpers.h"
#include "foundation/extensions/lists.h"
#include "foundation/extensions/maths.h"
#include "foundation/extensions/rect_presets.h"
#include "support/log_capture.h"

namespace tandril {
namespace {

using namespace testing;
using namespace BVUtils;
namespace Library = Moskel::Extensions::ExtensionsLibrary;
namespace Lists = Extensions::Ilist::IListExtension;
namespace MKHelpers = Moskel::MKHelpers;

TEST(ExtensionsTest, LabelsEachShapeOfScreen) {
    // The label comes from height divided by width and tolerates inexact shapes: 2400/1080 is 2.22
    // and counts as 19.5:9, 2100/1000 is 2.1 and still counts as 18:9. The last row is wider than
    // high and ends up with the same label as 768 by 1024.
    const std::tuple<int, int, const char*> screens[] = {
        {1080, 2400, "19.5:9"}, {1000, 2100, "18:9"},  {1080, 2160, "18:9"}, {1080, 1920, "16:9"},
        {480, 800, "5:3"},      {1600, 2560, "16:10"}, {768, 1024, "4:3"},   {1920, 1080, "4:3"}};
    for (const auto& [width, height, label] : screens)
        EXPECT_EQ(MKHelpers::GetAspectRatio(width, height), label) << height;
}

TEST(ExtensionsTest, RandomChoicesFollowTheirWeights) {
    Random::Seed(3);
    std::map<float, int> chosen;
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        // The result is an index drawn in proportion to its weight. The weights add up to 4, so
        // 6000 draws give about 1500, 0, 1500 and 3000, and index 1 must be absent from the map
        // altogether.
        ++chosen[MKHelpers::Choose(std::vector<float>{1, 0, 1, 2})];
        std::vector order{1, 2, 3};
        Lists::Shuffle(order);
        ++orders[order];
    }
    // 150 is more than three standard deviations for each of these counts, so a fair generator
    // stays inside while a biased shuffle of the six orders would soon leave it.
    const auto about = [](int count) { return AllOf(Gt(count - 150), Lt(count + 150)); };
    EXPECT_THAT(chosen, ElementsAre(Pair(0, about(1500)), Pair(2, about(1500)), Pair(3, about(3000))));
    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(Pair(_, about(1000)))));
    // The two helpers treat emptiness differently: no weights give index 0, while picking from an
    // empty list throws.
    EXPECT_EQ(MKHelpers::Choose({}), 0);
    EXPECT_THROW(Lists::GetRandom(std::vector<int>()), std::out_of_range);
}

TEST(ExtensionsTest, CurvesRoundingAndVectors) {
    // The curve is 6t^5 - 15t^4 + 10t^3, which is 0.103516 at t = 0.25 and lands at 11.035156
    // between 10 and 20. The last argument repeats the curve on its own result: 0 applies it once,
    // 2 applies it twice.
    EXPECT_FLOAT_EQ(BVMaths::SmootherStep(10, 20, 0.25f, 0), 11.035156f);
    EXPECT_FLOAT_EQ(BVMaths::SmootherStep(0, 1, 0.25f, 2), BVMaths::SmootherStep(0.10351562f));
    EXPECT_EQ(BVMaths::PowerClampMinus1(0.5f, 2), 0.75f);
    EXPECT_EQ(BVMaths::Abs(glm::ivec2(-1, 2)), glm::ivec2(1, 2));

    // Ties go to the even neighbour. 0.125 is exact in binary and therefore a true tie, and in
    // tens 25 falls to 20 while 35 rises to 40.
    EXPECT_EQ(Library::Round(0.125f, 2), 0.12f);
    EXPECT_EQ(Library::Round(-2.5f, 0), -2);
    for (const auto& [value, ten] : {std::pair{25, 20}, {35, 40}, {-25, -20}, {26, 30}})
        EXPECT_EQ(MKHelpers::RoundToNearestTen(value), ten);

    // The comparison is strict, so a vector of length 1 does not exceed 1.
    EXPECT_FALSE(Library::IsExceeding(kUp, 1));
    EXPECT_TRUE(Library::IsExceeding(Vec2(1.01f, 0), 1));
    // The vector loses its part along the normal, (0,0,5) becoming (0,2.5,2.5), and is then
    // normalised, so its length of 5 has no influence.
    EXPECT_TRUE(Library::IsEqual(Library::Tangent({0, 0, 5}, Normalized(Vec3(0, 1, -1))), Normalized(Vec3(0, 1, 1))));
    EXPECT_EQ(Library::ProjectPointOnPlane({1, 5, 2}, {0, 1, 0}, {0, 3, 0}), Vec3(1, 1, 2));

    auto& body = SceneObject::Create("Ball").Add<Body>();
    // The falling speed is dropped before the push of 2 along (1,1,0) is added: y ends at 2 rather
    // than -7, while x goes from 1 to 3.
    body.velocity = {1, -9, 1};
    Library::ApplyImpulse(body, 2, {1, 1, 0});
    EXPECT_EQ(body.velocity, Vec3(3, 2, 1));
}

TEST(ExtensionsTest, ARotationIsDampedTheShorterWayRound) {
    Quat rotation = Euler(0, 10, 0);
    // Carries the speed of the damping from one call to the next, so it has to outlive the loop.
    Vec4 derivative(0);
    for (int frame = 0; frame < 100; ++frame) {
        // SmoothDamp gets no time step as an argument, so the application must advance a frame
        // before each call.
        Application::Frame(0.02f);
        rotation = Library::SmoothDamp(rotation, Euler(0, 330, 0), derivative, 0.2f);
        // From 10 to 330 degrees the short way is 40 degrees through zero. There the forward z
        // never drops below cos 30, about 0.866, whereas the long way would pass 180 degrees and
        // make it negative.
        ASSERT_GT((rotation * kForward).z, 0.86f);
    }
    EXPECT_NEAR(EulerAngles(rotation).y, 330, 0.1f);
}

TEST(ExtensionsTest, ReadsAndWritesTexts) {
    EXPECT_EQ(Generic::SecondsToTimeFormat(3723), "01h02m03s");
    // 90000 seconds are 25 hours, and the hours wrap after a day.
    EXPECT_EQ(Generic::SecondsToTimeFormat(90000), "01h00m00s");
    // Only a backslash in front of a slash is removed; the one before the letter stays.
    EXPECT_EQ(Generic::FixURL(R"(http:\/\/host\a)"), R"(http://host\a)");
    EXPECT_EQ(BVExtensions::FloatExtensions::FloatForeignCharacterParse("-1.5"), -1.5f);
    EXPECT_THROW(BVExtensions::FloatExtensions::FloatForeignCharacterParse(""), std::invalid_argument);

    LogCapture log;
    EXPECT_EQ(ColorExtension::Hex("FF000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(ColorExtension::Hex("00ff00"), Color::kGreen);
    // Seven characters are an odd length, which is logged and answered with white. Six characters
    // including the sign pass the length check and fail later on the digit, hence the exception
    // below.
    EXPECT_EQ(ColorExtension::Hex("#FF0000"), Color::kWhite);
    EXPECT_THAT(log.Take(), ElementsAre("I: hex length: 7", "I: hex % 2 == 1"));
    EXPECT_THROW(ColorExtension::Hex("#FF000"), std::invalid_argument);
}

TEST(ExtensionsTest, ListsEnumerationsAndMovesElements) {
    enum class Size { Huge2 = 40, None = -1, Small = 0 };
    // The values come back sorted by number, not in the order of their declaration, with negative
    // ones and gaps handled.
    EXPECT_THAT(Generic::GetEnumValues<Size>(), ElementsAre(Size::None, Size::Small, Size::Huge2));

    std::vector list{1, 2, 3};
    MKHelpers::Move(list, 0, 2);
    // A move to a bad index throws before it changes anything, which the comparison after it
    // confirms.
    EXPECT_THROW(MKHelpers::Move(list, 0, 3), std::out_of_range);
    EXPECT_THAT(list, ElementsAre(2, 3, 1));
}

TEST(ExtensionsTest, WorksOnDirectChildren) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject &shown = parent.AddChild("Shown"), &hidden = parent.AddChild("Hidden");
    SceneObject& grandchild = shown.AddChild("Grandchild");
    auto& rectangle = hidden.Add<ui::RectTransform>();
    hidden.SetActive(false);
    // Children are listed from last to first, and passing true leaves out the inactive ones.
    EXPECT_THAT(TransformExtension::AllChildren(parent, false), ElementsAre(&hidden, &shown));
    EXPECT_THAT(TransformExtension::AllChildren(parent, true), ElementsAre(&shown));
    EXPECT_THAT(TransformExtension::AllChildrenOfType<ui::RectTransform>(parent, false), ElementsAre(&rectangle));

    Generic::SetLayer(parent, 5);
    // Only direct children change their layer; the parent and the grandchild keep 0.
    EXPECT_THAT((std::vector{parent.Layer(), shown.Layer(), grandchild.Layer()}), ElementsAre(0, 5, 0));

    // This variant destroys at once, while the one in Generic lets the children stay until the
    // next frame, as the two counts around the frame show.
    Library::DestroyChildren(shown);
    EXPECT_EQ(shown.ChildCount(), 0);
    Generic::DestroyChildren(&parent);
    EXPECT_EQ(parent.ChildCount(), 2);
    Application::Frame(0.02f);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST(ExtensionsTest, ADyingChildMayClearItsParent) {
    // Destroying the first child calls back into DestroyChildren on the same parent, so the list
    // of children changes while one of its members is still being destroyed.
    struct TakesItsSiblings : Component {
        void OnDestroyed() override { Library::DestroyChildren(*Object().Parent()); }
    };
    SceneObject& parent = SceneObject::Create("Parent");
    parent.AddChild("First").Add<TakesItsSiblings>();
    parent.AddChild("Second");
    DestroyNow(&parent.Child(0));
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST(ExtensionsTest, PresetsPlaceARectangle) {
    using namespace Moskel::Extensions::RectTransformExtensions;
    auto& rectangle = SceneObject::Create("Panel").Add<ui::RectTransform>();
    // One rectangle serves every row, so a row starts from the anchors the previous one left. The
    // last two rows expect the same anchors.
    const std::tuple<AnchorPresets, Vec2, Vec2> presets[] = {{AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
                                                             {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
                                                             {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
                                                             {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
                                                             {AnchorPresets(16), {0, 0}, {1, 1}}};
    for (const auto& [preset, min, max] : presets) {
        SetAnchor(rectangle, preset, 10, -20);
        EXPECT_EQ(rectangle.AnchorMin(), min);
        EXPECT_EQ(rectangle.AnchorMax(), max);
        EXPECT_EQ(rectangle.AnchoredPosition(), Vec2(10, -20));
    }
    SetPivot(rectangle, PivotPresets::MiddleLeft);
    // A value that names no pivot is ignored, so the one set before it remains.
    SetPivot(rectangle, PivotPresets(-1));
    EXPECT_EQ(rectangle.Pivot(), Vec2(0, 0.5f));
}

TEST(ExtensionsTest, CutsASpriteOutOfItsTexture) {
    const auto texture = std::make_shared<Texture>(4, 2);
    // Pixels are stored row by row, so index 7 in a texture four wide is x = 3, y = 1. The cut at
    // (2,1), two wide and one high, covers indexes 6 and 7 and has this pixel second.
    texture->EditPixels()[7] = {1, 2, 3, 4};
    EXPECT_EQ(SpriteExtension::TextureFromSprite({texture, {0, 0, 4, 1}}), texture);
    const TexturePtr part = SpriteExtension::TextureFromSprite({texture, {2, 1, 2, 1}});
    EXPECT_THAT(std::vector(part->Pixels().begin(), part->Pixels().end()), ElementsAre(_, Color32{1, 2, 3, 4}));
}

TEST(ExtensionsTest, AMissingComponentQuitsTheGame) {
    LogCapture log;
    Library::CheckComponent(nullptr, "Camera", "Rig");
    EXPECT_THAT(log.Take(),
                ElementsAre(HasSubstr("A Camera has not been attached to the \"Rig\""), "W: *****Quitting Game*****"));
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace tandril
