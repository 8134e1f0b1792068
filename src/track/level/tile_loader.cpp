/*
 * Turns the entries of the tiles document into shared BVTile definitions and keeps them in a table
 * keyed by name. Load walks the document, ReadTile builds one tile from one entry, and the small
 * readers above them build the curves, power-ups and obstacles nested in it. The table belongs to
 * the component that OnCreated registers, so a loader must exist before Load can fill the table or
 * tileList can hand it out. An unknown name throws and ends the load, while an unreadable vector
 * becomes zero unless strict reading is on.
 */
#include "track/level/tile_loader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/culture.h"
#include "engine/storage/json.h"
#include "track/level/editor_statics.h"
#include "track/level/json_parsing.h"
#include "track/level/level_document.h"

namespace tandril {

namespace {

// Each count falls back on its own: a curve that gives only MinCoins as 8 gets 8 and 10.
constexpr int kDefaultMinCoins = 6;
constexpr int kDefaultMaxCoins = 10;
// Enforced under strict reading alone; otherwise node lists of another length are kept as read.
constexpr int kNodesOfAnObstacle = 2;

// An absent or empty value takes the default; one that `parse` cannot read is an error.
template <typename Value, typename Parse>
Value ReadOptional(const JsonNode& node, std::string_view key, Value defaultValue, Parse parse) {
    const std::string& text = node[key].Text();
    if (text.empty()) {
        return defaultValue;
    }
    // A parser may return an optional, as the Culture ones are used here, or a plain value that
    // converts to a filled one. The name lookups are of the second kind and throw by themselves,
    // so the error below is reached for the first kind.
    if (const std::optional<Value> value = parse(text)) {
        return *value;
    }
    throw std::runtime_error(fmt::format("\"{}\" cannot be \"{}\"", key, text));
}

Vec3 ReadVector(const JsonNode& node) {
    return BVTileLoader::GetVectorFromString(node.Text());
}

// Keeps the document's order. The element type follows from what `read` returns, and a throw from
// `read` drops the items gathered so far.
template <typename Read>
auto ReadAll(const JsonNode& array, Read read) {
    std::vector<decltype(read(array))> items;
    for (const JsonNode& element : array) {
        items.push_back(read(element));
    }
    return items;
}

BVCoinCurveDefinition ReadCoinCurve(const JsonNode& node) {
    BVCoinCurveDefinition curve;
    // Tested first because the text of a missing position is empty, which strict reading refuses
    // as a vector. Without the test, a curve that relies on its initial position would fail there,
    // and would be set to zero otherwise.
    if (node.Has("Position")) curve.Position = ReadVector(node["Position"]);
    curve.MinCoins = ReadOptional(node, "MinCoins", kDefaultMinCoins, Culture::ParseInt);
    curve.MaxCoins = ReadOptional(node, "MaxCoins", kDefaultMaxCoins, Culture::ParseInt);
    curve.FromCenter = ReadOptional(node, "FromCenter", false, Culture::ParseBool);
    // Not optional, unlike the counts: an entry without a jump type throws, since empty text is
    // not a member's name.
    curve.JumpType = BVTileLoader::GetJumpTypeFromName(node["JumpType"].Text());
    return curve;
}

BVPowerupDefinition ReadPowerup(const JsonNode& node) {
    BVPowerupDefinition point;
    point.Type = BVTileLoader::GetPowerupTypeFromName(node["type"].Text());
    // The definition's own initial chance is the fallback, so the default is kept in one place,
    // the struct.
    point.Chance = REUtility::JSONParsing::NumberOr(node["chance"], point.Chance);
    point.UseGlobalChance = ReadOptional(node, "UseGlobalChance", true, Culture::ParseBool);
    point.Position = ReadVector(node["location"]);
    return point;
}

HLObstacleDefinition ReadObstacle(const JsonNode& node) {
    using Definition = HLObstacleDefinition;
    Definition obstacle;
    obstacle.Type = BVTileLoader::GetObstacleTypeFromName(node["type"].Text());
    // The current value of the field is passed as the default, so a missing animation or sound
    // leaves the definition's initial choice in place. A name that is present but unknown still
    // throws.
    obstacle.animationToPlay =
        ReadOptional(node, "animation", obstacle.animationToPlay, BVTileLoader::GetObstacleAnimationTypeFromName);
    obstacle.hitSoundToPlay =
        ReadOptional(node, "hitSound", obstacle.hitSoundToPlay, BVTileLoader::GetObstacleHitSoundFromName);
    obstacle.idleSoundToPlay =
        ReadOptional(node, "idleSound", obstacle.idleSoundToPlay, BVTileLoader::GetObstacleIdleSoundFromName);
    // Nodes are converted before they are counted, so under strict reading a malformed vector is
    // reported ahead of a wrong number of nodes.
    obstacle.PositionNodes = ReadAll(node["locationNodes"], ReadVector);
    obstacle.RotationNodes = ReadAll(node["rotationNodes"], ReadVector);
    // The editor takes the first two of each, or one twice, so reading strictly any other count is an error: the run
    // would move the obstacle along other nodes than those the designer sees.
    for (const JsonNode* nodes : {&node["locationNodes"], &node["rotationNodes"]}) {
        // Both lists are held to the count separately: two locations with one rotation are refused
        // at the second pass of the loop.
        if (REUtility::JSONParsing::StrictReading::IsOn() && nodes->Count() != kNodesOfAnObstacle) {
            REUtility::JSONParsing::StrictReading::Refuse(nodes->ToJson());
        }
    }
    obstacle.MovementActivationDistance = REUtility::JSONParsing::NumberOr(node["activationDistance"], 0.0f);
    obstacle.RotationActivationDistance = REUtility::JSONParsing::NumberOr(node["rotationActivationDistance"], 0.0f);
    obstacle.NodeWrapMode = BVTileLoader::GetWrapModeFromName(node["wrapMode"].Text());
    obstacle.MovementSpeed = REUtility::JSONParsing::NumberOr(node["speed"], 0.0f);
    // The fallback here is 1, whereas the movement speed and both activation distances fall back
    // to 0.
    obstacle.RotationSpeed = REUtility::JSONParsing::SafeParse(node, "rotationSpeed", 1.0f);
    obstacle.CoinLocations = ReadAll(node["CoinLocations"], ReadVector);
    return obstacle;
}

}  // namespace

// The tile is handed out only once complete; a throw from a nested reader discards the half-built
// one, so the table never receives it.
TilePtr BVTileLoader::ReadTile(const JsonNode& node) {
    auto tile = std::make_shared<BVTile>();
    tile->Name = node["Name"].Text();
    tile->Type = BVTileLoader::GetTileTypeFromName(node["Type"].Text());
    tile->CoinLocations = ReadAll(node["CoinLocations"], ReadVector);
    tile->CoinCurves = ReadAll(node["CoinCurveData"], ReadCoinCurve);
    tile->Powerups = ReadAll(node["Powerups"], ReadPowerup);
    tile->Obstacles = ReadAll(node["Obstacles"], ReadObstacle);
    return tile;
}

// A loader created later takes over as the instance, and Load and tileList then work on its table.
void BVTileLoader::OnCreated() {
    m_Instance = this;
}

void BVTileLoader::Load(std::string_view name) {
    // Without a loader the document is not even opened, and the caller gets no error.
    if (!m_Instance) {
        return;
    }
    LevelDocument{name, TestRun::kTilesFile, "Tiles", "tile"}.ForEachEntry([](const JsonNode& node) {
        const TilePtr tile = ReadTile(node);
        // emplace does not overwrite, so on a repeated name the first tile stays and the load
        // stops. The table is not cleared beforehand either: loading a document again into a
        // filled table throws at the first name already there.
        if (!m_Instance->dict.emplace(tile->Name, tile).second) {
            throw std::runtime_error("another tile has the same name");
        }
    });
}

// Null means that no loader exists, which differs from an empty table. The pointer leads into the
// loader itself, so it must not be kept beyond the loader's life.
const BVTileLoader::TileTable* BVTileLoader::tileList() {
    return m_Instance ? &m_Instance->dict : nullptr;
}

enCellType BVTileLoader::GetTileTypeFromName(std::string_view name) {
    return RequireName<enCellType>(name, "tile type");
}

CoinCurveGenerator::JumpType BVTileLoader::GetJumpTypeFromName(std::string_view name) {
    return RequireName<CoinCurveGenerator::JumpType>(name, "jump type");
}

PowerUpType BVTileLoader::GetPowerupTypeFromName(std::string_view name) {
    return RequireName<PowerUpType>(name, "power-up type");
}

HLObstacleType BVTileLoader::GetObstacleTypeFromName(std::string_view name) {
    return RequireName<HLObstacleType>(name, "obstacle type");
}

// This and the two sound lookups are reached from ReadObstacle through ReadOptional, which handles
// empty text first; called directly with empty text, they throw.
HLObstacleDefinition::AnimationType BVTileLoader::GetObstacleAnimationTypeFromName(std::string_view name) {
    return RequireName<HLObstacleDefinition::AnimationType>(name, "animation");
}

HLObstacleDefinition::HitSound BVTileLoader::GetObstacleHitSoundFromName(std::string_view name) {
    return RequireName<HLObstacleDefinition::HitSound>(name, "hit sound");
}

HLObstacleDefinition::IdleSound BVTileLoader::GetObstacleIdleSoundFromName(std::string_view name) {
    return RequireName<HLObstacleDefinition::IdleSound>(name, "idle sound");
}

WrapMode BVTileLoader::GetWrapModeFromName(std::string_view name) {
    // Several texts may share a mode: empty text, "Once" and "Clamp" give Once, while "Default" is
    // a mode of its own. The comparison is exact, so "Loop" matches at the fifth entry and "loop"
    // matches none and throws.
    static constexpr std::pair<std::string_view, WrapMode> kModes[] = {{"", WrapMode::Once},
                                                                       {"Default", WrapMode::Default},
                                                                       {"Once", WrapMode::Once},
                                                                       {"Clamp", WrapMode::Once},
                                                                       {"Loop", WrapMode::Loop},
                                                                       {"PingPong", WrapMode::PingPong},
                                                                       {"ClampForever", WrapMode::ClampForever}};
    for (const auto& [modeName, mode] : kModes) {
        if (modeName == name) {
            return mode;
        }
    }
    throw std::runtime_error(fmt::format("unknown wrap mode \"{}\"", name));
}

Vec3 BVTileLoader::GetVectorFromString(std::string_view text) {
    // Only runtime errors are turned into the zero vector; an exception of another kind passes
    // through in both modes.
    try {
        return REUtility::JSONParsing::JSONToVec3(text);
    } catch (const std::runtime_error&) {
        // Reading strictly, empty text is no vector either, as the editor reads them.
        if (REUtility::JSONParsing::StrictReading::IsOn()) throw;
        return kZero;
    }
}

}  // namespace tandril
