/*
 * Pins the scrambling of texts and checks the stored values that rely on it. A secured value is
 * kept under a scrambled key, with a check text beside it under the plain key, and reading
 * compares the two. The tests write through the secure calls, then change the raw preferences
 * underneath and expect the default back. Flags follow a simpler scheme without a check text, and
 * plain arrays and setters are covered last.
 */
#include "foundation/preferences/secure_values.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "foundation/preferences/prefs.h"
#include "foundation/utility/utility.h"

namespace tandril {
namespace {

using BVUtility::ScrambleStringFlip;
namespace Prefs = BVSharedScripts::Prefs;

// Changing any of these results loses every player's saved gems and unlocks.
TEST(ScrambleTest, IsPinned) {
    EXPECT_EQ(ScrambleStringFlip("GemValue"), "fmWfKqey");
    EXPECT_EQ(ScrambleStringFlip("-37"), "41;");
    EXPECT_EQ(ScrambleStringFlip(""), "");
    EXPECT_EQ(ScrambleStringFlip("\té😀"), "~~ ~");
    EXPECT_EQ(BVUtility::ScrambleString("az~"), "d}~");
    // A character at the top of the 16-bit range throws instead of wrapping round to another one.
    EXPECT_THROW(ScrambleStringFlip("\uFFFF"), std::overflow_error);
}

TEST(ScrambleTest, NoTwoIntegersShareACheckCopy) {
    // The set refuses a duplicate, so a shared check text shows up as a failed insert. If two
    // integers shared one, changing the stored number from one to the other would go unnoticed.
    std::set<std::string> copies{ScrambleStringFlip(std::to_string(INT_MIN)),
                                 ScrambleStringFlip(std::to_string(INT_MAX))};
    for (int value = -20000; value <= 20000; ++value) {
        ASSERT_TRUE(copies.insert(ScrambleStringFlip(std::to_string(value))).second) << value;
    }
}

TEST(SecureValuesTest, AnEditedIntegerReadsAsTheDefaultUntilWrittenAgain) {
    EXPECT_EQ(SecureValues::GetInt("Gems", 5), 5);
    // Three ways to break the pair: change the number, change its check text, or delete the check
    // text. Any of them makes the read return the default of 5.
    const std::function<void()> edits[] = {
        [] { Preferences::SetInt(ScrambleStringFlip("Gems"), 99); },
        [] { Preferences::SetString("Gems", ScrambleStringFlip("99")); },
        [] { Prefs::DeleteKey("Gems"); },
    };
    for (const auto& edit : edits) {
        // Writing again restores both halves, so each round starts from a valid pair.
        SecureValues::SetInt("Gems", -37);
        EXPECT_EQ(SecureValues::GetInt("Gems", 5), -37);
        edit();
        EXPECT_EQ(SecureValues::GetInt("Gems", 5), 5);
    }
}

TEST(SecureValuesTest, AFlagLivesUnderItsScrambledKeyAlone) {
    EXPECT_TRUE(Prefs::GetBool("Seen", true));
    Prefs::SetBool("Seen", true);
    // HasKey and DeleteKey work on the plain name, where a flag stores nothing. The flag is
    // therefore not found, and it survives the deletion.
    EXPECT_FALSE(Prefs::HasKey("Seen"));
    Prefs::DeleteKey("Seen");
    EXPECT_TRUE(Prefs::GetBool("Seen", false));
    // A stored number other than 1 reads as false, even when the default is true.
    Preferences::SetInt(ScrambleStringFlip("Seen"), 2);
    EXPECT_FALSE(Prefs::GetBool("Seen", true));
}

TEST(SecureValuesTest, TextsAndDatesAreChecked) {
    EXPECT_EQ(Prefs::GetString("Name", "default"), "");
    Prefs::SetString("Name", "Zoë");
    EXPECT_EQ(Prefs::GetString("Name", "default"), "Zoë");
    // Only the value changes here and the check text still belongs to the old one, so the default
    // is returned.
    Preferences::SetString(ScrambleStringFlip("Name"), "Max");
    EXPECT_EQ(Prefs::GetString("Name", "default"), "default");

    const DateTime moment(2024, 3, 5, 14, 7, 9);
    // Fractions of a second are not stored, so the half second is gone on reading.
    Prefs::SetDateTimeSecure("When", moment.AddSeconds(0.5));
    EXPECT_EQ(Prefs::GetDateTimeSecure("When"), moment);
    // The text passes its check but is no date, which gives an empty DateTime. The default is used
    // only when nothing is stored.
    Prefs::SetStringSecure("When", "soon");
    EXPECT_EQ(Prefs::GetDateTimeSecure("When"), DateTime());
    EXPECT_EQ(Prefs::GetDateTimeSecure("Never", moment), moment);
}

TEST(PrefsTest, KeepsArraysAndCountsItsSetters) {
    Prefs::SaveIntArray("Row", std::vector{1, -2, 3});
    // Every number is followed by a comma, the last one included, and reading accepts that ending.
    // An empty or non-numeric entry in between throws.
    EXPECT_EQ(Preferences::GetString("Row"), "1,-2,3,");
    EXPECT_THAT(Prefs::LoadIntArray("Row"), testing::ElementsAre(1, -2, 3));
    EXPECT_TRUE(Prefs::LoadIntArray("Absent").empty());
    Preferences::SetString("Row", "1,,x,");
    EXPECT_THROW(Prefs::LoadIntArray("Row"), std::invalid_argument);

    Prefs::SetBool("a", true);
    Prefs::SetInt("b", 1);
    Prefs::SetFloat("c", 1.5f);
    Prefs::SetString("d", "text");
    Prefs::SetIntSecure("e", 1);
    EXPECT_EQ(Prefs::m_KeysSaved, 4);
    EXPECT_EQ(Preferences::GetFloat("c"), 1.5f);
    Prefs::Save();
    // Saving sets the counter back to zero.
    EXPECT_EQ(Prefs::m_KeysSaved, 0);
}

}  // namespace
}  // namespace tandril
