/*
 * Supplies the texts for the enums that the level documents store by name, one table for each
 * enum. A table holds bare names without values, so position is what ties a name to its member:
 * each must list the names in the order in which the enum declares them. The tables are static,
 * which keeps the returned spans valid after the call.
 */
#include "track/level/track_enums.h"

#include "track/level/tile_definition.h"

namespace tandril {

// The spelling must match the documents exactly, "Resurect" included; correcting it here would
// make stored tiles with that type unreadable.
template <>
std::span<const std::string_view> NamesOf<enCellType>() {
    static constexpr std::string_view kNames[] = {"StartTile",      "RunA",        "RunB", "RunC",    "RunD",
                                                  "AreaTransition", "TutorialEnd", "Home", "Resurect"};
    return kNames;
}

template <>
std::span<const std::string_view> NamesOf<enCellTheme>() {
    static constexpr std::string_view kNames[] = {"China", "Aztec", "Egypt", "City", "WildWest"};
    return kNames;
}

// "Subway" is third, at index 2; SegmentSpawnLoc has no plain member of that name, so the two
// tables are not interchangeable.
template <>
std::span<const std::string_view> NamesOf<enCellSubTheme>() {
    static constexpr std::string_view kNames[] = {"InnerCity", "OuterCity", "Subway",    "Tunnel",
                                                  "Park",      "Tutorial",  "Tutorial2", "QuickTutorial"};
    return kNames;
}

template <>
std::span<const std::string_view> NamesOf<SegmentSpawnLoc>() {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "Anywhere", "InnerCity", "OuterCity", "Tunnel", "Park", "FromInnerCity", "FromOuterCity", "FromTunnel",
        "FromTunnelToCity", "FromTunnelToPark", "FromTunnelToSubway", "FromTunnelToSuburbs", "FromPark", "Tutorial",
        "Tutorial2", "QuickTutorial", "Start"};
    // clang-format on
    return kNames;
}

// "Random" is a name like the others, so a document may store it as a power-up's type.
template <>
std::span<const std::string_view> NamesOf<PowerUpType>() {
    static constexpr std::string_view kNames[] = {"CoinMultiplier", "Magnet", "Shield", "Random"};
    return kNames;
}

// The assertion below compares the number of names with the number of members, 63 each. It stops
// the build when a name is missing, but not when two names are swapped.
template <>
std::span<const std::string_view> NamesOf<HLObstacleType>() {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "AVOID1", "AVOID2", "AVOID3", "AVOID4", "AVOID5", "AVOID6", "AVOID7", "AVOID8", "AVOID9", "AVOID10",
        "AVOID11", "JUMP1", "JUMP2", "JUMP3", "JUMP4", "JUMP5", "JUMP6", "JUMP7", "JUMP8", "JUMP9", "SLIDE1",
        "SLIDE2", "SLIDE3", "JUMPSLIDE1", "JUMPSLIDE2", "JUMPSLIDE3", "RAMP1", "RAMP2", "RAMP3", "RAMP4", "ONELANE1",
        "ONELANE2", "ONELANE3", "GRINDSTART", "GRINDSTRAIGHT", "GRINDSHORTLEFTTURN", "GRINDSHORTRIGHTTURN", "GRINDUP",
        "GRINDUPPERSTRAIGHT", "GRINDUPPERLEFTTURN", "GRINDUPPERRIGHTTURN", "GRINDUPPERDOWN", "BUSLONG2", "BUSLONG4",
        "BUSLONG6", "BUSLONG8", "BUSLONG10", "BUSLONG12", "SCAFFOLD_FLAT", "SCAFFOLD_BLOCK_SIDE",
        "SCAFFOLD_BLOCK_FRONT", "SCAFFOLD_RAMP", "SCAFFOLD_H", "SCAFFOLD_AVOID1", "SCAFFOLD_AVOID2",
        "SCAFFOLD_TRIGGER_START", "SCAFFOLD_TRIGGER_END", "SPRING_PLATFORM", "TUNNEL_BLOCKER", "ENEMY", "SLIDEY",
        "SLOWLANE", "FASTLANE"};
    // clang-format on
    static_assert(std::size(kNames) == kObstacleTypeCount);
    return kNames;
}

// The enum comes from the tile definitions, so a member added there needs its name here at the
// same position. "DEFAULT" is fifth in this table but first in both sound tables, so index 0
// cannot be taken for the default.
template <>
std::span<const std::string_view> NamesOf<HLObstacleDefinition::AnimationType>() {
    static constexpr std::string_view kNames[] = {"HIT_LARGE", "HIT_MOVING", "HIT_DUCK", "HIT_JUMP",
                                                  "DEFAULT",   "HIT_BANANA", "SWIM"};
    return kNames;
}

template <>
std::span<const std::string_view> NamesOf<HLObstacleDefinition::HitSound>() {
    static constexpr std::string_view kNames[] = {"DEFAULT", "HIT_BUS", "HIT_WOOD", "HIT_SIGN"};
    return kNames;
}

// The texts that an obstacle's "idleSound" may hold; leaving the key out keeps the definition's
// initial sound instead.
template <>
std::span<const std::string_view> NamesOf<HLObstacleDefinition::IdleSound>() {
    static constexpr std::string_view kNames[] = {"DEFAULT", "BUS_STATIONARY", "BUS_MOVING"};
    return kNames;
}

// Capitals matter: a coin curve with "Spring" as its jump type is refused.
template <>
std::span<const std::string_view> NamesOf<CoinCurveGenerator::JumpType>() {
    static constexpr std::string_view kNames[] = {"STANDARD", "SPRING", "RAMP"};
    return kNames;
}

}  // namespace tandril
