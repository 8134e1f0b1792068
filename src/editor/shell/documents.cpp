/*
 * Turns the editor's records into JSON documents and back, and keeps them in step with the level
 * server. Save writes a tile file and a segment file under one stem and can then upload the dirty
 * records; Load and the download callbacks both end in ParseTile and ParseSegment, which leave
 * names already held alone. Tiles go before segments in loading and uploading, because a segment
 * refers to its tiles by name. Renames and deletes are applied here when the server's response
 * arrives, and the saved files are then rewritten.
 */
#include "editor/objects/segment_instance.h"
#include "editor/shell/editor.h"
#include "editor/shell/level_link.h"
#include "engine/storage/calendar.h"
#include "engine/storage/json.h"
#include "foundation/io/memory_files.h"
#include "foundation/logging/debug_log.h"

namespace tandril {
namespace {

namespace BVFile = Brevant::IO::BVFile;

std::string TilesFile(std::string_view stem) {
    return fmt::format("{}_tiles.json", stem);
}
std::string SegmentsFile(std::string_view stem) {
    return fmt::format("{}_segments.json", stem);
}

// `handle` gives the record for as long as it exists. One that was edited again while on its way stays dirty.
template <typename Handle>
void Upload(const std::string& name, bool isTile, Handle handle) {
    // The text sent is kept for comparison. If the designer edits the record before the reply, its
    // text no longer matches and the edit still counts as unsaved.
    const std::string text = handle()->ConstructJSONString();
    LevelLink::Instance->Upload(name, text, isTile, [handle, text] {
        if (const auto record = handle(); record && record->ConstructJSONString() == text) record->SetIsDirty(false);
    });
}

}  // namespace

void REMain::Save(std::string_view filename, bool saveOnline) {
    BVDebug::Log("Save");
    std::vector<std::string> segments, tiles;
    for (const auto& segment : m_MasterSegments) {
        // In a test run the document holds only the segments marked for testing, while the tiles
        // below are written in full.
        if (IsInTestingMode && !segment->ShouldTest()) continue;
        segments.push_back(segment->ConstructJSONString());
        if (IsInTestingMode) Log::Info("Segment String = {}", segments.back());
    }
    for (const auto& tile : m_MasterTiles) tiles.push_back(tile->ConstructJSONString());
    // Doubled braces are how fmt writes a single one. The segments are JSON already and are joined
    // unquoted, so A and B give "Segments":[A,B], and none gives an empty array.
    BVFile::WriteAllText(SegmentsFile(filename),
                         fmt::format(R"({{"Version":1,"Level":"default","Segments":[{}]}})", fmt::join(segments, ",")));
    BVFile::WriteAllText(TilesFile(filename), fmt::format(R"({{"Version":1,"Tiles":[{}]}})", fmt::join(tiles, ",")));
    if (!saveOnline) return;
    // An upload under the old name would undo a rename or a delete that is still under way.
    LevelLink::Instance->AfterEarlierRequests([self = Ref(this)] {
        // The editor may be gone by the time the earlier requests finish. What is dirty is judged
        // at this point, not when Save was called.
        if (self) self->UploadDirtyRecords();
    });
}

// Tiles first, so that the server never holds a segment without the tiles that it names.
void REMain::UploadDirtyRecords() {
    for (const auto& tile : m_MasterTiles) {
        // The weak pointer keeps an upload in progress from holding a deleted tile alive.
        if (tile->IsDirty()) Upload(tile->Name, true, [weak = std::weak_ptr(tile)] { return weak.lock(); });
    }
    for (const auto& segment : m_MasterSegments) {
        if (!segment->IsDirty()) continue;
        Log::Info("SAVE ONLINE ");
        Upload(segment->Name(), false, [ref = Ref(segment.get())] { return ref.Get(); });
    }
}

void REMain::SaveForStandaloneBuild() {
    if (Instance) Instance->Save(LevelDataFileName);
}

void REMain::Load(std::string_view filename) {
    // The two files are a pair: if either is missing, nothing is loaded.
    if (!BVFile::Exists(TilesFile(filename)) || !BVFile::Exists(SegmentsFile(filename))) {
        return Log::Info("Tile/Segment file doesn't exist");
    }
    try {
        // Both documents are parsed before any record is added, so malformed text in either one
        // leaves the editor unchanged.
        const JsonNode tiles = JsonNode::Parse(BVFile::ReadAllText(TilesFile(filename)));
        const JsonNode segments = JsonNode::Parse(BVFile::ReadAllText(SegmentsFile(filename)));
        for (const JsonNode& node : tiles["Tiles"]) ParseTile(node);
        for (const JsonNode& node : segments["Segments"]) ParseSegment({}, node);
    } catch (const std::exception& error) {
        Log::Error("Error Loading [{}]: {}", filename, error.what());
    }
}

void REMain::ParseTile(const JsonNode& tileNode) {
    auto record = RETileData::CreateFromJSONNode(tileNode);
    // The first record of a name wins, whether it came from a file or the server.
    if (!GetTileByName(record->Name)) m_MasterTiles.push_back(std::move(record));
}

void REMain::ParseSegment(std::string name, const JsonNode& segmentNode) {
    // Load passes an empty name and takes the one in the document; a download passes its own,
    // which has precedence.
    if (name.empty()) name = segmentNode["Name"].Text();
    if (GetSegmentByName(name)) return;
    auto segment = std::make_unique<RESegmentInstance>();
    segment->SetName(std::move(name));
    segment->ReadSettings(segmentNode);
    for (const JsonNode& tileName : segmentNode["Tiles"]) {
        // A tile name without a record is passed over, so the tiles must have been parsed by now.
        if (auto record = GetTileByName(tileName.Text()))
            segment->AddTileToSegment(std::make_unique<RETileInstance>(std::move(record)), false);
    }
    // Comes after the steps that fill the segment, so that building it does not count as a change
    // by the designer.
    segment->SetIsDirty(false);
    m_MasterSegments.push_back(std::move(segment));
}

void REMain::OnTileLoad(const std::string& /*name*/, const std::string& tileData) {
    ParseTile(JsonNode::Parse(tileData));
    m_HasEverDownloaded = true;
    m_LastUpdateTime = Calendar::Now();
}

void REMain::OnSegmentLoad(const std::string& name, const std::string& segmentData) {
    ParseSegment(name, JsonNode::Parse(segmentData));
    m_HasEverDownloaded = true;
    m_LastUpdateTime = Calendar::Now();
}

void REMain::OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile) {
    if (!isTile) {
        if (RESegmentInstance* segment = GetSegmentByName(src)) segment->SetName(dest);
    } else if (const auto record = GetTileByName(src)) {
        record->Name = dest;
        for (const auto& segment : m_MasterSegments) {
            // Segment documents contain tile names, so every segment using the tile now differs
            // from its copy on the server.
            if (segment->FindTile(*record)) segment->SetIsDirty(true);
        }
        Save(TempFileName);
    }
    ForgetStaleNames();
}

void REMain::OnDeleteResponse(const std::string& name, bool isTile) {
    isTile ? DeleteTile(GetTileByName(name)) : DeleteSegment(GetSegmentByName(name));
    ForgetStaleNames();
}

// Otherwise "Load" would bring a renamed or deleted record back from the last save.
void REMain::ForgetStaleNames() {
    // Only an existing save is rewritten; none is created. Save writes both files, so looking for
    // one is enough. The rewrite takes in all current records, including edits not yet uploaded.
    if (BVFile::Exists(TilesFile(LevelDataFileName))) Save(LevelDataFileName);
}

}  // namespace tandril
