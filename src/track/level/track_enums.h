/*
 * Declares the enums that describe track cells, spawn places, power-ups and obstacles, with the
 * counts and name tables that belong to them. The enumerators have no explicit values, so they
 * number from 0 in the order written, and the tables in the source file rely on that order.
 */
#pragma once

#include <cstddef>

#include "track/level/enum_names.h"

namespace tandril {

// The level documents store these by name, so a member cannot be renamed without breaking them.

enum class enCellType { StartTile, RunA, RunB, RunC, RunD, AreaTransition, TutorialEnd, Home, Resurect };

enum class enCellTheme { China, Aztec, Egypt, City, WildWest };

enum class enCellSubTheme { InnerCity, OuterCity, Subway, Tunnel, Park, Tutorial, Tutorial2, QuickTutorial };

// No name table is declared for this one, so it is not among the enums stored by name.
enum class enCellDir { North, East, West, South, NorthSouth, EastWest, None };

// Shares names with enCellSubTheme but not their values: InnerCity is 1 here and 0 there, so
// casting a sub-theme would turn InnerCity into Anywhere.
enum class SegmentSpawnLoc {
    Anywhere,
    InnerCity,
    OuterCity,
    Tunnel,
    Park,
    FromInnerCity,
    FromOuterCity,
    FromTunnel,
    FromTunnelToCity,
    FromTunnelToPark,
    FromTunnelToSubway,
    FromTunnelToSuburbs,
    FromPark,
    Tutorial,
    Tutorial2,
    QuickTutorial,
    Start
};

enum class PowerUpType { CoinMultiplier, Magnet, Shield, Random };

// A new member needs its name at the same position in the table.
enum class HLObstacleType {
    AVOID1,
    AVOID2,
    AVOID3,
    AVOID4,
    AVOID5,
    AVOID6,
    AVOID7,
    AVOID8,
    AVOID9,
    AVOID10,
    AVOID11,
    JUMP1,
    JUMP2,
    JUMP3,
    JUMP4,
    JUMP5,
    JUMP6,
    JUMP7,
    JUMP8,
    JUMP9,
    SLIDE1,
    SLIDE2,
    SLIDE3,
    JUMPSLIDE1,
    JUMPSLIDE2,
    JUMPSLIDE3,
    RAMP1,
    RAMP2,
    RAMP3,
    RAMP4,
    ONELANE1,
    ONELANE2,
    ONELANE3,
    GRINDSTART,
    GRINDSTRAIGHT,
    GRINDSHORTLEFTTURN,
    GRINDSHORTRIGHTTURN,
    GRINDUP,
    GRINDUPPERSTRAIGHT,
    GRINDUPPERLEFTTURN,
    GRINDUPPERRIGHTTURN,
    GRINDUPPERDOWN,
    BUSLONG2,
    BUSLONG4,
    BUSLONG6,
    BUSLONG8,
    BUSLONG10,
    BUSLONG12,
    SCAFFOLD_FLAT,
    SCAFFOLD_BLOCK_SIDE,
    SCAFFOLD_BLOCK_FRONT,
    SCAFFOLD_RAMP,
    SCAFFOLD_H,
    SCAFFOLD_AVOID1,
    SCAFFOLD_AVOID2,
    SCAFFOLD_TRIGGER_START,
    SCAFFOLD_TRIGGER_END,
    SPRING_PLATFORM,
    TUNNEL_BLOCKER,
    ENEMY,
    SLIDEY,
    SLOWLANE,
    FASTLANE
};

// Counted from the last member: WildWest is 4, which makes 5. A theme added after it must take its
// place here.
inline constexpr std::size_t kThemeCount = static_cast<std::size_t>(enCellTheme::WildWest) + 1;
// FASTLANE is 62, which makes 63. If a member is added behind it with a name but this line stays,
// the assertion beside the names fails.
inline constexpr std::size_t kObstacleTypeCount = static_cast<std::size_t>(HLObstacleType::FASTLANE) + 1;

// These declarations must be visible before a use, so that the compiler picks the specialization
// and does not instantiate the general template.
template <>
std::span<const std::string_view> NamesOf<enCellType>();
template <>
std::span<const std::string_view> NamesOf<enCellTheme>();
template <>
std::span<const std::string_view> NamesOf<enCellSubTheme>();
template <>
std::span<const std::string_view> NamesOf<SegmentSpawnLoc>();
template <>
std::span<const std::string_view> NamesOf<PowerUpType>();
template <>
std::span<const std::string_view> NamesOf<HLObstacleType>();

}  // namespace tandril
