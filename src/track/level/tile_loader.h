#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "track/level/tile_definition.h"

namespace tandril {

class JsonNode;

// Reads the tiles document into the definitions that cells are built from. The main scene has one, and the table lives
// as long as it does.
class BVTileLoader : public Component {
public:
    using TileTable = std::map<std::string, TilePtr, std::less<>>;

    static inline Ref<BVTileLoader> m_Instance;

    // Throws at the first fault, naming the document and the tile; the tiles before it stay in the table.
    static void Load(std::string_view name);
    static const TileTable* tileList();
    // One tile object; it touches nothing else, and throws at a fault.
    static TilePtr ReadTile(const JsonNode& node);

    // Each throws for a text that is not a member's name.
    static enCellType GetTileTypeFromName(std::string_view name);
    static CoinCurveGenerator::JumpType GetJumpTypeFromName(std::string_view name);
    static PowerUpType GetPowerupTypeFromName(std::string_view name);
    static HLObstacleType GetObstacleTypeFromName(std::string_view name);
    static HLObstacleDefinition::AnimationType GetObstacleAnimationTypeFromName(std::string_view name);
    static HLObstacleDefinition::HitSound GetObstacleHitSoundFromName(std::string_view name);
    static HLObstacleDefinition::IdleSound GetObstacleIdleSoundFromName(std::string_view name);
    static WrapMode GetWrapModeFromName(std::string_view name);  // the empty text is Once

    // The zero vector when the text is not three numbers.
    static Vec3 GetVectorFromString(std::string_view text);

    TileTable dict;

protected:
    void OnCreated() override;
};

}  // namespace tandril
