/*
 * Holds the tag texts as compile-time constants, so that code comparing a collider's tag shares
 * one spelling with the scene data. A changed text no longer matches objects that still carry the
 * old one.
 */
#pragma once

#include <string_view>

// The tags by which the runners tell what they touch. Whatever their forward probes meet that has none of them hurts.
namespace tandril::TrackTag {

inline constexpr std::string_view kAutoJump = "AutoJump";
inline constexpr std::string_view kBomb = "Bomb";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kFastLane = "FastLane";
inline constexpr std::string_view kFinish = "Finish";
inline constexpr std::string_view kGrind = "Grind";
// The text is longer than the constant's name; the text is what has to match.
inline constexpr std::string_view kHarmless = "HarmlessObstacle";
inline constexpr std::string_view kPipe = "Pipe";
inline constexpr std::string_view kPortal = "Portal";
inline constexpr std::string_view kRamp = "Ramp";
inline constexpr std::string_view kRoadWorks = "RoadWorks";
// RunnerMovement::ProbeGround reports a ground distance of 0 for a hit with this tag.
inline constexpr std::string_view kRoof = "Roof";
inline constexpr std::string_view kScaffoldEnd = "ScaffoldEnd";
inline constexpr std::string_view kScaffoldStart = "ScaffoldStart";
inline constexpr std::string_view kSlide = "Slide";
inline constexpr std::string_view kSlideStart = "SlideStart";
inline constexpr std::string_view kSlowLane = "SlowLane";
inline constexpr std::string_view kSpring = "Spring";
inline constexpr std::string_view kTunnelBlock = "TunnelBlock";
// Begins with the whole text of kTunnelBlock, so the two need a full comparison, not one by
// prefix.
inline constexpr std::string_view kTunnelBoostStart = "TunnelBlockBoostStart";

}  // namespace tandril::TrackTag
