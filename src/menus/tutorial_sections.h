#pragma once

// The values that `GameData::tutorialSection` passes through, named for what the player is asked to do next.
namespace tandril::TutorialSection {

inline constexpr int kSwipeLeft = 0;
inline constexpr int kSwipeRight = 1;
inline constexpr int kJump = 2;
inline constexpr int kSlide = 3;
inline constexpr int kFirstKill = 4;
inline constexpr int kFreeRevive = 5;
inline constexpr int kFinishFirstRun = 6;
inline constexpr int kFirstChest = 7;
inline constexpr int kFirstLevel = 8;
inline constexpr int kConsent = 9;
inline constexpr int kFirstLaser = 10;
inline constexpr int kDone = 11;

}  // namespace tandril::TutorialSection
