#pragma once

#include "track/level/track_enums.h"

namespace tandril {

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

}  // namespace tandril
