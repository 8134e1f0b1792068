/*
 * Turns the segments document into shared segment records and files them by theme and location.
 * Load hands each entry to ReadSegment, which looks its tiles up in the tile loader's table and
 * adds the record to the matching environments; SetNewEnvironment later gives one environment's
 * lists to the chooser.
 */
#include "track/level/segment_loader.h"

#include <stdexcept>

#include "engine/storage/json.h"
#include "track/level/editor_statics.h"
#include "track/level/json_parsing.h"
#include "track/level/level_document.h"
#include "track/level/segment_manager.h"
#include "track/level/tile_loader.h"
#include "track/world/environment.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

TilePtr TileNamed(const std::string& name) {
    const BVTileLoader::TileTable* tiles = BVTileLoader::tileList();
    if (!tiles || !tiles->contains(name)) {
        throw std::runtime_error("there is no tile \"" + name + '"');
    }
    return tiles->at(name);
}

// Everything is read before an environment is touched, so an entry that throws is filed nowhere.
void ReadSegment(const JsonNode& node) {
    const auto theme = RequireName<enCellTheme>(node["theme"].Text(), "theme");
    const auto segment = std::make_shared<HLSegment>();
    for (const JsonNode& tileName : node["Tiles"]) {
        segment->Definitions.push_back(TileNamed(tileName.Text()));
    }
    BVSegmentLoader::ReadSpawnRules(node, *segment);

    const SegmentSpawnLoc location = BVSegmentLoader::GetSpawnLocFromName(node["location"].Text());
    for (TandrilRunEnvironment* environment : csDrossel::Instance->environments) {
        // ListFor has none for Anywhere, so a segment without a location is read but not filed.
        SegmentList* list = environment->ListFor(location);
        if (list && environment->theme == theme) {
            list->push_back(segment);
        }
    }
}

}  // namespace

void BVSegmentLoader::OnCreated() {
    m_Instance = this;
}

void BVSegmentLoader::Load(std::string_view name) {
    if (m_Instance) {
        LevelDocument{name, TestRun::kSegmentsFile, "Segments", "segment"}.ForEachEntry(ReadSegment);
    }
}

void BVSegmentLoader::ReadSpawnRules(const JsonNode& node, HLSegment& segment) {
    using REUtility::JSONParsing::NumberOr;
    segment.Name = node["Name"].Text();
    segment.MinSpawnDistance = NumberOr(node["MinSpawnDistance"], 0.0f);
    // Without bounds both are 0, which fits every speed bucket; 0.52 and 0.62 fit only the buckets
    // 0.55 and 0.6.
    segment.MaxSpawnDistance = NumberOr(node["MaxSpawnDistance"], 0.0f);
    segment.TimeUntilNextAllowed = NumberOr(node["TimeUntilNextAllowed"], 0.0f);
}

SegmentSpawnLoc BVSegmentLoader::GetSpawnLocFromName(std::string_view name) {
    return name.empty() ? SegmentSpawnLoc::Anywhere : RequireName<SegmentSpawnLoc>(name, "location");
}

void BVSegmentLoader::SetNewEnvironment(const TandrilRunEnvironment& environment) {
    HLSegmentManager::Segments = environment;
    // Makes the next AddSegments sort again; otherwise it would keep drawing from the former
    // environment's sorted lists.
    HLSegmentManager::HasSortedLists = false;
}

}  // namespace tandril
