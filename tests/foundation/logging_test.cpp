/*
 * Checks which logging calls reach the console, how exceptions are dumped and how much the
 * on-screen log keeps. The first two capture the console and compare whole lines, so an extra line
 * fails as surely as a missing one. The on-screen log is read from the label on the logger's own
 * object.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug_log.h"
#include "foundation/logging/file_logger.h"
#include "support/log_capture.h"

namespace tandril {
namespace {

using namespace testing;

TEST(LoggingTest, OnlyTheLoudChannelsReachTheConsole) {
    LogCapture log;
    // Text without arguments is not treated as a format, so braces pass through unchanged.
    BVDebug::Log("braces {0} stay");
    BVDebug::LogUIAction("silent");
    BVDebug::LogNetworkAction("silent", false);
    // The flag decides: a network message is printed only when it is true, and then as a warning.
    BVDebug::LogNetworkAction("down", true);
    BVSharedScripts::BVDebug::Log("silent");
    BVSharedScripts::BVDebug::LogNetworkAction("old", true);
    BVUtils::EditorDebug::Log("silent {0}", 1);
    BVUtils::EditorDebug::LogAssertion("silent");
    BVUtils::EditorDebug::LogWarning("{1} then {0}", 1, "b");
    BVUtils::FileLogger::LogToFile("silent {0}", 1);
    BVUtils::FileLogger::LogErrorToFile("code {0}", 7);
    EXPECT_THAT(log.Take(),
                ElementsAre("I: braces {0} stay", "W: [Network]down", "W: [Network]old", "W: b then 1", "E: code 7"));
}

TEST(LoggingTest, ADumpShowsTheOuterAndTheInnerException) {
    LogCapture log;
    BVDebug::DumpException(std::out_of_range("alone"));
    EXPECT_THAT(
        log.Take(),
        ElementsAre("E: std::out_of_range: alone", "W: --------- Outer Exception Data ---------",
                    "E: Message: alone\nException Type: std::out_of_range\nSource: \nStrackTrace: \nTargetSite: "));

    // The nested_exception base stores the exception being handled when it is constructed, so
    // Outer has to be created inside the catch block to have an inner one.
    struct Outer : std::runtime_error, std::nested_exception {
        using runtime_error::runtime_error;
    };
    try {
        throw std::logic_error("cause");
    } catch (const std::exception&) {
        BVDebug::DumpException(Outer("effect"));
    }
    EXPECT_THAT(log.Take(), ElementsAre(_, _, HasSubstr("Message: effect"),
                                        "W: --------- Inner Exception Data ---------", HasSubstr("Message: cause")));
}

TEST(LoggingTest, TheScreenLogKeepsTheLastFiftyLines) {
    std::string expected;
    for (int line = 1; line <= 51; ++line) {
        BVDebug::Instance().AddLog(std::to_string(line));
        if (line > 1) expected += std::to_string(line) + "\n";
    }
    EXPECT_EQ(BVDebug::Instance().Object().Get<ui::Label>()->Text(), expected);
}

}  // namespace
}  // namespace tandril
