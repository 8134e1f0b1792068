/*
 * Turns each environment's tile templates into asset records and picks from them the model a cell
 * should show. Create registers the tiles of each sub-theme set the environment has, and must run
 * before the getters, which find nothing in an unfilled set. Most getters choose the set by the
 * current sub-theme in GameData, so their answer changes as the run moves on. A tile that has no
 * record ends in an exception that names the theme and sub-theme.
 */
#include "track/world/environment.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/random.h"
#include "track/world/environment_registry.h"
#include "track/world/game_data.h"

namespace tandril {

namespace {

using Set = TandrilRunSubTheme;
using Record = Set::Record;

// Pairs the template a designer fills in with the record made from it, as member pointers, so that
// one table serves every set.
struct TileSlot {
    TemplatePtr Set::*tile;
    Record Set::*record;
    bool required = false;
};

// A required slot gets a record even when its template is empty, while an optional one is passed
// over and its record stays null.
constexpr TileSlot kTileSlots[] = {
    {&Set::StartTile, &Set::Start, true},
    {&Set::ResurectTile, &Set::Resurect, true},
    {&Set::HomeTile, &Set::Home},
    {&Set::StraightTile1, &Set::Straight1, true},
    {&Set::StraightTile2, &Set::Straight2},
    {&Set::StraightTile3, &Set::Straight3},
    {&Set::StraightTile4, &Set::Straight4},
    {&Set::StraightTile5, &Set::Straight5},
    {&Set::StraightTile6, &Set::Straight6},
    {&Set::TransitionTileInner, &Set::TransitionInner},
    {&Set::TransitionTileOuter, &Set::TransitionOuter},
    {&Set::TransitionTilePark, &Set::TransitionPark},
    {&Set::TransitionTileTunnel, &Set::TransitionTunnel},
    {&Set::TransitionTileThemeCity, &Set::TransitionThemeCity},
    {&Set::TransitionTileThemeAztec, &Set::TransitionThemeAztec},
    {&Set::TransitionTileThemeEgypt, &Set::TransitionThemeEgypt},
    {&Set::TransitionTileThemeChina, &Set::TransitionThemeChina},
    {&Set::TransitionTileThemeWildWest, &Set::TransitionThemeWildWest},
};

// GetTransition indexes this by the numeric value of the theme, so the order here must match that
// of enCellTheme.
constexpr std::array<Record Set::*, kThemeCount> kTransitionIntoTheme{
    &Set::TransitionThemeChina, &Set::TransitionThemeAztec, &Set::TransitionThemeEgypt, &Set::TransitionThemeCity,
    &Set::TransitionThemeWildWest};

// None for a sub-theme that has no scenery of its own.
Record Set::*TransitionInto(enCellSubTheme subTheme) {
    switch (subTheme) {
        case enCellSubTheme::InnerCity: return &Set::TransitionInner;
        case enCellSubTheme::OuterCity: return &Set::TransitionOuter;
        case enCellSubTheme::Park: return &Set::TransitionPark;
        case enCellSubTheme::Tunnel: return &Set::TransitionTunnel;
        default: return nullptr;
    }
}

// A null record gives an empty list rather than a list holding null, which is what lets the RunC
// and RunD getters test for empty and fall back.
std::vector<Record> ListOf(const Record& record) {
    return record ? std::vector{record} : std::vector<Record>{};
}

// Throws when the record itself is missing. A record whose template is not loaded passes this
// test, and the answer is then whatever ObjectData gives.
TemplatePtr ModelOf(const Record& record) {
    if (!record) {
        throw std::runtime_error(fmt::format("The {} environment lacks a tile that {} needs",
                                             NameOf(GameData::CurrentTheme), NameOf(GameData::CurrentSubTheme)));
    }
    return record->ObjectData();
}

// A tunnel always takes the first.
TemplatePtr PickModel(const std::vector<Record>& records) {
    // Goes through ModelOf with no record, so that an empty list raises the same error as a
    // missing tile.
    if (records.empty()) {
        return ModelOf(nullptr);
    }
    const bool inTunnel = GameData::CurrentSubTheme == enCellSubTheme::Tunnel;
    return ModelOf(records[inTunnel ? 0 : Random::Range(0, static_cast<int>(records.size()))]);
}

}  // namespace

std::string_view DrosselObstacles::ObjectName(HLObstacleType type) {
    // clang-format off
    static constexpr std::string_view kNames[] = {
        "avoid1", "avoid2", "avoid3", "avoid4", "avoid5", "avoid6", "avoid7", "avoid8", "avoid9", "avoid10", "avoid11",
        "jump1", "jump2", "jump3", "jump4", "jump5", "jump6", "jump7", "jump8", "jump9",
        "slide1", "slide1", "slide1",
        "jumpslide1", "jumpslide2", "jumpslide3",
        "ramp1", "ramp2", "ramp3", "ramp4",
        "onelane1", "onelane2", "onelane3",
        "grindstart", "grindstraight", "grindshortleftturn", "grindshortrightturn", "grindup",
        "grindupperstraight", "grindupperleftturn", "grindupperrightturn", "grindupperdown",
        "longbus2", "longbus4", "longbus6", "longbus8", "longbus10", "longbus12",
        "scaffoldflat", "scaffoldblockside", "scaffoldblockfront", "scaffoldramp", "scaffoldH",
        "scaffoldavoid1", "scaffoldavoid2", "scaffoldtriggerstart", "scaffoldtriggerend",
        "spring", "tunnelblock", "enemy", "slidey", "slowLane", "fastLane"};
    // clang-format on
    static_assert(std::size(kNames) == kObstacleTypeCount);
    // The type is used directly as the index. The assertion catches a name too many or too few,
    // but not two in the wrong order, so a new type needs its name at the same place in the list.
    return kNames[static_cast<std::size_t>(type)];
}

void TandrilRunSubTheme::Initialize(enCellTheme cellTheme) {
    for (const TileSlot& slot : kTileSlots) {
        if (slot.required || this->*slot.tile) {
            this->*slot.record = _Asset(cellTheme, this->*slot.tile);
        }
    }
    // The lists copy the records, so they are built after the loop has made them. A set without
    // StraightTile2, for example, ends up with an empty RunBTiles.
    RunATiles = ListOf(Straight1);
    RunBTiles = ListOf(Straight2);
    RunCTiles = ListOf(Straight3);
    RunDTiles = ListOf(Straight4);
}

// The registry and the set share the record. Each call adds a new entry, even for a template that
// was registered before.
Record TandrilRunSubTheme::_Asset(enCellTheme theme, const TemplatePtr& tile) {
    return ZOZEnvironmentManager::Instance().AssetData.emplace_back(
        std::make_shared<ZOZEnvironmentAssetData>(theme, tile));
}

void TandrilRunEnvironment::Reset() {
    // Assigning through the base class clears the segment lists alone; the theme and the tile sets
    // stay.
    static_cast<SegmentLists&>(*this) = {};
}

void TandrilRunEnvironment::Create() {
    for (const auto& set : {Environments.Inner, Environments.Outer, Environments.Park, Environments.Tunnel}) {
        // An environment may lack a whole set. That goes unnoticed here and throws in SetFor once
        // the run asks for it.
        if (set) {
            set->Initialize(theme);
        }
    }
}

// A sub-theme other than OuterCity, Tunnel or Park is served by the inner set.
const TandrilRunSubTheme& TandrilRunEnvironment::SetFor(enCellSubTheme subTheme) const {
    const auto& set = subTheme == enCellSubTheme::OuterCity ? Environments.Outer
                      : subTheme == enCellSubTheme::Tunnel  ? Environments.Tunnel
                      : subTheme == enCellSubTheme::Park    ? Environments.Park
                                                            : Environments.Inner;
    if (!set) {
        throw std::runtime_error(
            fmt::format("The {} environment has no tiles for {}", NameOf(theme), NameOf(subTheme)));
    }
    return *set;
}

TemplatePtr TandrilRunEnvironment::GetHome() const {
    return ModelOf(SetFor(enCellSubTheme::InnerCity).Home);
}

// Taken from the inner set whatever the current sub-theme is, whereas the Resurect tile comes from
// the set the run is in.
TemplatePtr TandrilRunEnvironment::GetStartTile() const {
    return ModelOf(SetFor(enCellSubTheme::InnerCity).Start);
}

TemplatePtr TandrilRunEnvironment::GetResurect() const {
    return ModelOf(SetFor(GameData::CurrentSubTheme).Resurect);
}

TemplatePtr TandrilRunEnvironment::GetRandomRunATile() const {
    return PickModel(SetFor(GameData::CurrentSubTheme).RunATiles);
}

TemplatePtr TandrilRunEnvironment::GetRandomRunBTile() const {
    const Set& set = SetFor(GameData::CurrentSubTheme);
    // A tunnel uses its RunA tiles here. Elsewhere there is no fallback as there is for RunC and
    // RunD: a set without RunB tiles throws.
    return PickModel(GameData::CurrentSubTheme == enCellSubTheme::Tunnel ? set.RunATiles : set.RunBTiles);
}

TemplatePtr TandrilRunEnvironment::GetRandomRunCTile() const {
    const Set& set = SetFor(GameData::CurrentSubTheme);
    return PickModel(set.RunCTiles.empty() ? set.RunATiles : set.RunCTiles);
}

TemplatePtr TandrilRunEnvironment::GetRandomRunDTile() const {
    const Set& set = SetFor(GameData::CurrentSubTheme);
    return PickModel(set.RunDTiles.empty() ? set.RunATiles : set.RunDTiles);
}

// Must be called while CurrentSubTheme still names the place being left. Out of a tunnel the theme
// alone decides the gateway, and newSubTheme is not looked at.
TemplatePtr TandrilRunEnvironment::GetTransition(enCellSubTheme newSubTheme, enCellTheme newTheme) const {
    const enCellSubTheme from = GameData::CurrentSubTheme;
    if (from == enCellSubTheme::Tunnel) {
        const auto index = static_cast<std::size_t>(newTheme);
        return ModelOf(SetFor(from).*(index < kThemeCount ? kTransitionIntoTheme[index] : &Set::TransitionInner));
    }
    // A sub-theme without a gateway of its own gets an ordinary RunA tile as its transition.
    if (!TransitionInto(from)) {
        return GetRandomRunATile();
    }
    // From Park to OuterCity this gives the Park set's TransitionOuter. From Park to Park it is
    // passed over, and the inner set's TransitionPark is used.
    if (newSubTheme != from && TransitionInto(newSubTheme)) {
        return ModelOf(SetFor(from).*TransitionInto(newSubTheme));
    }
    // A run that stays where it is enters that sub-theme anew, by the inner set's gateway.
    return ModelOf(SetFor(enCellSubTheme::InnerCity).*TransitionInto(from));
}

}  // namespace tandril
