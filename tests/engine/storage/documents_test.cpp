/*
 * Checks the readers of JSON, XML and settings with well-formed, odd and broken input. Documents
 * are parsed, written back and compared, so nothing may be lost on the way. Broken text is refused
 * differently by each: JSON throws, XML returns an empty result, and settings throw a message
 * naming the file and the fault.
 */
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "engine/storage/xml.h"
#include "support/temp_folder.h"

namespace tandril {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, ReadsLenientlyAndKeepsOrderAndNumberTexts) {
    const std::string text = R"({"z":1.50,"a":["7",true,null,{"":"\"é\n"}],"big":1E+07})";
    const JsonNode root = JsonNode::Parse(text);
    // Equal to the last character, so 1.50 and 1E+07 keep their spelling instead of passing
    // through a double.
    EXPECT_EQ(root.ToJson(), text);
    EXPECT_EQ(JsonNode::Parse(root.ToJson(true)), root);
    EXPECT_EQ(root["z"].Text(), "1.50");
    EXPECT_EQ(root["a"][0].AsInt(), 7);
    EXPECT_EQ(root[1].Key(), "a");
    // A missing member yields an empty node that can be indexed further, so a long path needs no
    // check at each step.
    EXPECT_EQ(root["no"]["such"][3].Text(), "");
    EXPECT_EQ(root["no"].Count(), 0);
    // Items of an array have no key; the empty key belongs to the object inside it.
    EXPECT_FALSE(root["a"].Has(""));
    // Too large for an int, so the fallback is returned.
    EXPECT_EQ(JsonNode::Parse("1e20").AsInt(5), 5);
}

TEST(Json, RefusesWhatIsNotADocument) {
    // The last text is well formed but 100000 levels deep: it must be refused, not exhaust the
    // stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"), std::string("\"\xFF\""),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_THROW(JsonNode::Parse(text), JsonError) << text.substr(0, 20);
    }
}

TEST(Xml, FindsElementsAtAnyDepthAndWritesWhatItReads) {
    // One advert lies directly under the root and one inside a box. The "<" and the quotes need
    // escaping, and a text of one space must not be trimmed away.
    const XmlElement written{"r", "", {}, {{"ad", "a < b", {{"id", "\"1\""}}}, {"box", "", {}, {{"ad", " "}}}}};
    const XmlElement read = XmlElement::Parse(written.ToXml()).value();
    const auto adverts = read.FindAll("ad");
    ASSERT_EQ(adverts.size(), 2u);
    EXPECT_EQ(adverts[0]->text, "a < b");
    EXPECT_EQ(adverts[0]->Attribute("id"), "\"1\"");
    EXPECT_EQ(adverts[1]->text, " ");

    std::string deep;
    // Balanced tags, 100000 deep, refused for depth alone.
    for (int i = 0; i < 200000; ++i) deep += i < 100000 ? "<a>" : "</a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), std::string("words"), deep}) {
        EXPECT_FALSE(XmlElement::Parse(text)) << text.substr(0, 20);
    }
}

TEST(Settings, ReadsAFileAndNamesWhatIsWrongWithIt) {
    const TempFolder folder;
    // Leads the default settings path into the temporary folder. A missing file there means
    // defaults, while a missing file that was asked for by name is an error.
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    EXPECT_TRUE(Settings::Load().online);
    const auto file = folder.Path() / "tandril-run/settings.json";
    EXPECT_THROW(Settings::Load(file), std::runtime_error);

    Files::WriteAtomically(file, R"({"online":false,"advert_server":"https://a.test/","installed_packages":["p"]})");
    const Settings settings = Settings::Load();
    EXPECT_FALSE(settings.online);
    // A server address loses its final slash; the remote config address below keeps it.
    EXPECT_EQ(settings.advertServer, "https://a.test");
    EXPECT_EQ(Settings::Parse(R"({"remote_config_url":"https://a.test/c/"})").remoteConfigUrl, "https://a.test/c/");
    EXPECT_THAT(settings.installedPackages, testing::ElementsAre("p"));
    EXPECT_EQ(Settings::Parse(R"({"anti_aliasing":"edge_smoothing"})").antiAliasing, "edge_smoothing");

    // The second text of each pair must appear in the error, next to the file's name.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"onlin":true})", "onlin"},
        {R"({"online":"true"})", "online"},
        {R"({"api_level":2.5})", "api_level"},
        {R"({"installed_packages":[1]})", "installed_packages"},
        {R"({"consent_host":"a.test"})", "consent_host"},
        {R"({"anti_aliasing":"fxaa"})", "anti_aliasing"},
        {"[]", "object"},
        {"{", "not JSON"},
    };
    for (const auto& [json, named] : faults) {
        Files::WriteAtomically(file, json);
        EXPECT_THAT([] { Settings::Load(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(named), HasSubstr("settings.json"))));
    }
}

}  // namespace
}  // namespace tandril
