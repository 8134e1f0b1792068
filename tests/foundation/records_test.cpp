/*
 * Writes records as JSON and XML, reads them back and checks what happens to damaged input. One
 * small record type, which lists its own fields, serves both formats. The JSON readers differ in
 * the wrapper they expect and in how they fail, while XML goes through files and must keep the old
 * content when a write fails.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/storage/files.h"
#include "foundation/records/json_helper.h"
#include "foundation/records/xml_serializer.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

enum class Lane { Left, Middle, Right };

struct Race {
    std::string name = "nobody";
    bool finished = false;
    Lane lane = Lane::Left;
    std::vector<float> splits;

    // The same list serves reading and writing, so the references must not be const. Its order is
    // the order of the fields in the output.
    void Fields(auto&& visit) {
        visit("name", name);
        visit("finished", finished);
        visit("lane", lane);
        visit("splits", splits);
    }
    bool operator==(const Race&) const = default;
};

using Races = std::vector<Race>;
// The name holds characters that both formats must escape, so a round trip fails if one is written
// raw.
const Race kRace{"<A & \"B\">", true, Lane::Right, {0.1f, 12}};
const Races kRaces{kRace, {}};

TEST(JsonHelperTest, WritesAndReadsArraysOfRecords) {
    EXPECT_EQ(JsonHelper::ToJson(Races()), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::ToJsonBatch(Races(1)), R"([{"name":"nobody","finished":false,"lane":0,"splits":[]}])");
    EXPECT_EQ(JsonHelper::FromJson<Race>(JsonHelper::ToJson(kRaces, true)), kRaces);
    EXPECT_EQ(JsonHelper::FromJsonBatch<Race>(JsonHelper::ToJsonBatch(kRaces)), kRaces);
    // A number in quotes is accepted for the enumeration, an unknown field is skipped, and null
    // leaves the default name in place.
    EXPECT_EQ(Moskel::JsonHelper::FromJson<Race>(R"({"slots":[{"lane":"1","other":2,"name":null}]})"),
              (Races{{.lane = Lane::Middle}}));
}

TEST(JsonHelperTest, EachReaderFailsInItsOwnWay) {
    // Three kinds of damage: no JSON at all, no array under the key, and a bad element. Both keys
    // appear so that one text suits the two wrapped readers; the batch reader fails because it
    // wants a bare array.
    for (const char* json : {"not json", R"({"Items":3,"slots":3})", R"({"Items":[{"lane":"x"}],"slots":[[]]})"}) {
        EXPECT_EQ(JsonHelper::FromJson<Race>(json), std::nullopt) << json;
        EXPECT_ANY_THROW(JsonHelper::FromJsonBatch<Race>(json)) << json;
        EXPECT_ANY_THROW(Moskel::JsonHelper::FromJson<Race>(json)) << json;
    }
}

TEST(XmlSerializerTest, ReadsBackOnlyItsOwnType) {
    using Wrapped = Moskel::Extensions::ListWrapper<Race>;
    const TempFolder folder;
    const auto file = folder.Path() / "runs.xml";
    EXPECT_FALSE(XmlSerializer::Deserialize<Wrapped>(file));

    EXPECT_TRUE(XmlSerializer::Serialize(Wrapped{kRaces}, file));
    EXPECT_EQ(XmlSerializer::Deserialize<Wrapped>(file).value().list, kRaces);
    // The file is well formed but holds the wrapper, so reading it as a bare record has to fail.
    EXPECT_FALSE(XmlSerializer::Deserialize<Race>(file));
    EXPECT_THROW(XmlSerializer::Serialize(kRace, file / "below"), std::system_error);

    for (const char* damaged : {"<Race><name>", "<Race><lane>far</lane></Race>"}) {
        Files::WriteAtomically(file, damaged);
        EXPECT_FALSE(XmlSerializer::Deserialize<Race>(file)) << damaged;
    }
}

TEST(XmlSerializerTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    const TempFolder folder;
    const auto file = folder.Path() / "run.xml";
    ASSERT_TRUE(XmlSerializer::Serialize(kRace, file));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, to 16 bytes, because a process may raise that again up to
    // the unchanged hard limit.
    const rlimit nearlyFull{16, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool written = XmlSerializer::Serialize(Race{}, file);
    // Restored before any check, since the limit applies to every file this process writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(XmlSerializer::Deserialize<Race>(file), kRace);
}

}  // namespace
}  // namespace tandril
