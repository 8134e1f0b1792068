#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "track/level/segment_manager.h"
#include "track/level/track_enums.h"

namespace tandril {

class Material;
class ZOZEnvironmentAssetData;

// The obstacle templates of one theme, by kind. A kind without a template is left off the track.
struct DrosselObstacles {
    // What a placed obstacle of that kind is called in the scene.
    static std::string_view ObjectName(HLObstacleType type);

    TemplatePtr& operator[](HLObstacleType type) { return templates.at(static_cast<std::size_t>(type)); }
    const TemplatePtr& operator[](HLObstacleType type) const { return templates.at(static_cast<std::size_t>(type)); }

    std::array<TemplatePtr, kObstacleTypeCount> templates;
};

// The tile models of one sub-theme of one theme. The templates are authored; the records are made from them when the
// environment registry starts.
class TandrilRunSubTheme {
public:
    using Record = std::shared_ptr<ZOZEnvironmentAssetData>;

    void Initialize(enCellTheme cellTheme);
    static Record _Asset(enCellTheme theme, const TemplatePtr& tile);

    std::string Path;
    enCellSubTheme SubTheme = enCellSubTheme::InnerCity;
    std::vector<enCellSubTheme> availableTransitions;

    // StartTile, ResurectTile and StraightTile1 are required.
    TemplatePtr HomeTile, StartTile, ResurectTile;
    TemplatePtr StraightTile1, StraightTile2, StraightTile3, StraightTile4, StraightTile5, StraightTile6;
    TemplatePtr TransitionTileInner, TransitionTileOuter, TransitionTilePark, TransitionTileTunnel;
    TemplatePtr TransitionTileThemeCity, TransitionTileThemeAztec, TransitionTileThemeEgypt, TransitionTileThemeChina,
        TransitionTileThemeWildWest;

    Record Home, Start, Resurect;
    Record Straight1, Straight2, Straight3, Straight4, Straight5, Straight6;
    Record TransitionInner, TransitionOuter, TransitionPark, TransitionTunnel;
    Record TransitionThemeChina, TransitionThemeAztec, TransitionThemeEgypt, TransitionThemeCity,
        TransitionThemeWildWest;
    std::vector<Record> RunATiles, RunBTiles, RunCTiles, RunDTiles;
    std::vector<Record> RunETiles, RunFTiles;  // empty: no cell type takes them
};

// Any of the four may be absent.
struct TandrilRunEnvironments {
    std::shared_ptr<TandrilRunSubTheme> Inner, Outer, Park, Tunnel;
};

// Everything that dresses the track in one theme, and the segments that run through it. Environments are authored once
// and live as long as the process.
class TandrilRunEnvironment : public SegmentLists {
public:
    // Empties the segment lists.
    void Reset();
    // Makes the asset records of every set.
    void Create();

    // Sub-themes without a set of their own use the inner one. Throws when the set is absent.
    const TandrilRunSubTheme& SetFor(enCellSubTheme subTheme) const;

    // Tile models for the current sub-theme. Each logs and gives none while the theme is not loaded.
    TemplatePtr GetHome() const;
    TemplatePtr GetStartTile() const;
    TemplatePtr GetResurect() const;
    TemplatePtr GetRandomRunATile() const;
    TemplatePtr GetRandomRunBTile() const;
    TemplatePtr GetRandomRunCTile() const;
    TemplatePtr GetRandomRunDTile() const;
    TemplatePtr GetTransition(enCellSubTheme newSubTheme, enCellTheme newTheme) const;

    bool isUnlocked = false;
    enCellTheme theme = enCellTheme::China;
    std::vector<enCellTheme> availableTransitions;  // from the tutorial sub-themes and the subway
    std::vector<float> transitionChance;
    std::shared_ptr<Material> skybox;
    DrosselObstacles obstaclePack;
    TandrilRunEnvironments Environments;
};

}  // namespace tandril
