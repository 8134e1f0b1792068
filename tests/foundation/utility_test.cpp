/*
 * Checks the free helper functions for curves, rounding, dates, text, escaping and simple scene
 * objects. Most tests are tables of input and expected output, chosen at the borders where
 * neighbouring rules part. Text cases mix in accented letters, because lengths are counted in
 * characters and not in UTF-8 bytes. The last test needs a live scene and one frame, since the
 * billboard turns while the application runs.
 */
#include "foundation/utility/utility.h"

#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/utility/older_utility.h"
#include "support/log_capture.h"

namespace tandril::BVUtility {
namespace {

TEST(UtilityTest, BezierFollowsItsControlPoints) {
    const std::vector<Vec3> arc{{0, 0, 0}, {0, 4, 1}, {0, 4, 2}, {0, 0, 3}};
    // At 0.5 the four cubic weights are 1/8, 3/8, 3/8 and 1/8, so y is 4 * 6/8 = 3. A parameter
    // outside 0 to 1 is held at the nearer end.
    EXPECT_EQ(Bezier(arc, 0.5f), Vec3(0, 3, 1.5f));
    EXPECT_EQ(Bezier(arc, -1), arc.front());
    EXPECT_EQ(Bezier(arc, 1.5f), arc.back());
    EXPECT_EQ(Bezier(std::span(arc).first(2), 0.25f), Vec3(0, 1, 0.25f));
    EXPECT_EQ(Bezier(std::span(arc).last(1), 0.3f), arc.back());
    EXPECT_THROW(Bezier({}, 0), std::out_of_range);
}

TEST(UtilityTest, EachRoundingHasItsOwnRule) {
    // RoundFloatToInt goes up only when the fraction is above a half, so 2.5 gives 2 and -2.75
    // gives -2, not -3. RoundUp is a ceiling: 2.01 gives 3.
    const std::tuple<float, int, int> cases[] = {
        {2, 2, 2}, {2.01f, 2, 3}, {2.5f, 2, 3}, {2.51f, 3, 3}, {-2.75f, -2, -2}};
    for (const auto& [value, nearest, up] : cases) {
        EXPECT_EQ(RoundFloatToInt(value), nearest) << value;
        EXPECT_EQ(RoundUp(value), up) << value;
    }
    // Ties go to the even digit, and negative digits count to the left of the point: 1250 is 12.5
    // hundreds and becomes 1200, 1350 becomes 1400. Scaling 1e300 by 1e15 would overflow a double,
    // yet the value must come back unchanged.
    const std::tuple<double, int, double> ties[] = {{2.5, 0, 2},      {3.5, 0, 4},      {0.125, 2, 0.12},
                                                    {1250, -2, 1200}, {1350, -2, 1400}, {1e300, 15, 1e300}};
    for (const auto& [value, digits, rounded] : ties) EXPECT_EQ(Round(value, digits), rounded);
    EXPECT_THROW(Round(1, 16), std::out_of_range);

    EXPECT_EQ(RoundToNumber(25, 10), 20);
    EXPECT_EQ(RoundToNumber(-25, 10), 0);
    EXPECT_EQ(RoundToNumber(25, 0), 0);
}

TEST(UtilityTest, FindsTheDayWithinTheWeek) {
    const DateTime wednesday(2024, 3, 6, 15);
    // Without a time of day the result may lie in the past: Monday of the same week. With a time
    // it is the next such moment, and the very moment asked from counts.
    EXPECT_EQ(GetNextOccurringDay(wednesday, DayOfWeek::Monday), DateTime(2024, 3, 4));
    EXPECT_EQ(GetNextOccurringDay(wednesday, DayOfWeek::Monday, {9, 0, 0}), DateTime(2024, 3, 11, 9));
    EXPECT_EQ(GetNextOccurringDay(wednesday, DayOfWeek::Wednesday, {15, 0, 0}), wednesday);
}

TEST(UtilityTest, ShortensAndWrapsByCharacters) {
    // The limit is 8 characters. A surname shrinks to an initial and a full stop if that fits;
    // "Robert B." would be 9 long, so the name is simply cut.
    const std::pair<const char*, const char*> names[] = {{"Al Green", "Al Green"},
                                                         {"Renée Éclair", "Renée É."},
                                                         {"Robert Brown", "Robert B"},
                                                         {"Bartholomew", "Bartholo"},
                                                         {"Ann  Brown", "Ann B."}};
    for (const auto& [name, shortened] : names) EXPECT_EQ(ShortenName(name, 8), shortened);

    // Each wrapped line ends in a newline, and spaces at a break are dropped. A word longer than
    // 10 is cut, and leading spaces before such a word leave an empty first line.
    const std::pair<const char*, const char*> texts[] = {
        {"", ""},
        {"purple monkey", "purple\nmonkey\n"},
        {"a\n\nb\n", "a\n\nb\n"},
        {"crème brûl   ée", "crème brûl\née\n"},
        {"abcdefghijklmnopqrstuvwxy", "abcdefghij\nklmnopqrst\nuvwxy\n"},
        {"  abcdefghijkl", "\nabcdefghij\nkl\n"}};
    for (const auto& [text, wrapped] : texts) EXPECT_EQ(WordWrap(text, 10), wrapped);
    EXPECT_EQ(WordWrap("left alone", 0), "left alone");
    // From index 4, six characters cover "two  t"; the break falls after "two", and the result is
    // that length without the spaces.
    EXPECT_EQ(BreakLine("one two  three", 4, 6), 3);
}

TEST(UtilityTest, DigestsGroupsAndEscapes) {
    EXPECT_EQ(Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(NumberWithCommas(-1234567), "-1,234,567");
    // This version keeps the characters that give a URL its structure; the older one below also
    // escapes ? and =, and writes a space as a plus.
    EXPECT_EQ(URLEscape("http://host/a b?x=é&y=1"), "http://host/a%20b?x=%C3%A9&y=1");
    EXPECT_EQ(BVSharedScripts::Utility::URLEscape("http://host/a b?x=1"), "http://host/a+b%3Fx%3D1");

    LogCapture log;
    // A lone FF byte is not valid UTF-8, so the text comes back unchanged and the error is logged.
    EXPECT_EQ(URLEscape("a b\xFF"), "a b\xFF");
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::StartsWith("E: BVUtility.URLEscape Exception on URL [a b")));
}

TEST(UtilityTest, QuotesAWordForTheShellOnlyWhenItMust) {
    // A quote inside a quoted word closes the quoting, adds an escaped quote and opens it again.
    // An empty word needs '' or the shell would see no argument.
    const std::pair<const char*, const char*> words[] = {{"/home/me/levels-2.json", "/home/me/levels-2.json"},
                                                         {"/home/me/my levels", "'/home/me/my levels'"},
                                                         {"it's", R"('it'\''s')"},
                                                         {"$HOME/*;", "'$HOME/*;'"},
                                                         {"", "''"}};
    for (const auto& [word, quoted] : words) EXPECT_EQ(ShellQuote(word), quoted) << word;
}

TEST(UtilityTest, ABillboardFacesTheCamera) {
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.Add<Camera>();
    camera.SetPosition({5, 0, 0});
    const MaterialPtr material = Material::Create(Shader::Unlit);
    SceneObject& billboard = CreateBillboardWithMaterial(material, 2);
    Application::Frame(0.02f);

    const MeshRenderer& renderer = *billboard.Get<MeshRenderer>();
    EXPECT_EQ(renderer.SharedMaterial(), material);
    // A size of 2 gives a side of 4, so the size is half the side.
    EXPECT_EQ(renderer.mesh->LocalBounds().Size(), Vec3(4, 4, 0));
    EXPECT_NEAR((billboard.Rotation() * renderer.mesh->Vertices()[0].Normal()).x, 1, 0.01f);
    // A missing picture still gives a plane with a material, only without a texture.
    EXPECT_FALSE(CreatePlaneWithTexture("no/such/picture")->Get<MeshRenderer>()->SharedMaterial()->MainTexture());
}

}  // namespace
}  // namespace tandril::BVUtility
