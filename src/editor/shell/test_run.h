#pragma once

#include "track/level/track_enums.h"

namespace tandril {

struct EditorWork;

/// A sub-theme that the game's segment chooser serves, and where it takes its segments from.
struct TestableSubTheme {
    enCellSubTheme subTheme;
    SegmentSpawnLoc location;
};

inline constexpr TestableSubTheme kTestableSubThemes[] = {
    {enCellSubTheme::InnerCity, SegmentSpawnLoc::InnerCity},
    {enCellSubTheme::OuterCity, SegmentSpawnLoc::OuterCity},
    {enCellSubTheme::Tunnel, SegmentSpawnLoc::Tunnel},
    {enCellSubTheme::Park, SegmentSpawnLoc::Park},
    {enCellSubTheme::QuickTutorial, SegmentSpawnLoc::QuickTutorial},
};

/// How many of the segments ticked for testing suit the theme and the sub-theme of the next test run.
int CountSegmentsUnderTest(const EditorWork& work);

/// Puts a save that lives only in memory in place of the player's, for the rest of the process. It is past the age
/// page, the tutorial and the other questions, so that a test run goes straight to the level.
void UseTestersSave();

}  // namespace tandril
