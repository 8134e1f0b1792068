#include "editor/server/level_store.h"

#include <algorithm>

#include <fmt/format.h>

#include "editor/objects/segment_instance.h"
#include "editor/server/protocol.h"
#include "engine/scene/resources.h"
#include "track/level/json_parsing.h"
#include "track/level/segment_loader.h"
#include "track/level/segment_manager.h"
#include "track/level/tile_loader.h"
#include "track/level/tile_record.h"

namespace tandril {
namespace {

using Record = LevelStore::Record;
using Records = LevelStore::Records;

const std::filesystem::path& Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

Record RecordOf(const JsonNode& node) {
    return {node["Name"].Text(), '\n' + node.ToJson()};
}
Record Named(JsonNode node, const std::string& name) {
    return RecordOf(node.Set("Name", name));
}

Records::iterator Find(Records& records, const std::string& name) {
    return std::find_if(records.begin(), records.end(), [&](const Record& record) { return record.name == name; });
}

// A name that is not valid UTF-8 would not read back from its document as it was written.
bool IsGoodName(const std::string& name) {
    const auto readBack = JsonNode::TryParse(JsonNode::Quote(name));
    return !name.empty() && name.size() <= level_protocol::kMaxNameBytes && readBack && readBack->Text() == name;
}

// One record that the game's or the editor's readers refuse would stop the whole document from loading, and one whose
// values they would quietly take as others would not play, or not be edited, as it was made. Both read it here as
// they will read it from the document; the editor's readers only into plain values, making none of its objects.
bool ReadersTake(const JsonNode& node, bool isTile) {
    if (!node.IsObject()) return false;
    try {
        const REUtility::JSONParsing::StrictReading strictly;
        if (isTile) {
            RETileData::Read(node);
            return BVTileLoader::ReadTile(node) != nullptr;
        }
        HLSegment segment;
        BVSegmentLoader::ReadSpawnRules(node, segment);
        RESegmentInstance::Settings settings;
        RESegmentInstance::ReadSettings(node, settings);
    } catch (const std::runtime_error&) {
        return false;
    }
    const JsonNode& tiles = node["Tiles"];
    return ParseName<enCellTheme>(node["theme"].Text()) && tiles.IsArray() &&
           std::all_of(tiles.begin(), tiles.end(), std::mem_fn(&JsonNode::IsString));
}

// Whether the answer that carries all the records to the editor could still be taken with these in place. Each stands
// in it as its quoted name, a colon, its quoted text and a comma.
bool CanServe(const Records& tiles, const Records& segments) {
    std::size_t served = 0;
    for (const Records* records : {&tiles, &segments})
        for (const auto& [name, text] : *records)
            served += JsonNode::Quote(name).size() + JsonNode::Quote(text).size() + 2;
    return served <= LevelStore::kMaxServedBytes;
}

}  // namespace

LevelStore::LevelStore(const std::filesystem::path& folder) : folder_(folder), lock_(Made(folder)) {
    Read(tiles_);
    Read(segments_);
}

std::filesystem::path LevelStore::FileOf(const Document& document) const {
    return folder_ / fmt::format("{}.json", document.resourceName);
}

void LevelStore::Read(Document& document) const {
    const std::filesystem::path file = FileOf(document);
    if (!std::filesystem::exists(file)) {
        const auto packaged = Resources::LoadText(fmt::format("JSON/LevelData/{}", document.resourceName));
        if (!packaged) throw std::runtime_error(fmt::format("The packaged {} is missing", document.resourceName));
        Files::WriteAtomically(file, *packaged);
    }
    const auto root = JsonNode::TryParse(Files::Read(file).value_or(""));
    if (!root || !(*root)[document.arrayKey].IsArray())
        throw std::runtime_error(file.string() + " is not a level document");
    for (const JsonNode& node : (*root)[document.arrayKey]) document.records.push_back(RecordOf(node));
}

void LevelStore::Commit(Document& document, Records records) const {
    std::string text(document.opening);
    for (const Record& record : records) text.append(&record == records.data() ? "" : ",").append(record.text);
    Files::WriteAtomically(FileOf(document), text + "]}");
    document.records = std::move(records);
}

LevelStore::Status LevelStore::Add(const std::string& name, std::string_view text, bool isTile) {
    if (!IsGoodName(name) || text.size() > kMaxRecordBytes) return Status::bad_input;
    const auto node = JsonNode::TryParse(text);
    if (!node || !node->IsObject()) return Status::bad_input;
    Document& document = isTile ? tiles_ : segments_;
    // Read where it will stand, inside its document, which is as deep as the readers will find it.
    Record record = Named(*node, name);
    const auto inPlace = JsonNode::TryParse(fmt::format("{}{}]}}", document.opening, record.text));
    if (!inPlace || !ReadersTake((*inPlace)[document.arrayKey][0], isTile)) return Status::bad_input;
    const auto isHeld = [&](const JsonNode& tile) { return Find(tiles_.records, tile.Text()) != tiles_.records.end(); };
    const JsonNode& named = (*node)["Tiles"];
    if (!isTile && !std::all_of(named.begin(), named.end(), isHeld)) return Status::not_found;

    Records records = document.records;
    const auto held = Find(records, name);
    (held == records.end() ? records.emplace_back() : *held) = std::move(record);
    if (!CanServe(isTile ? records : tiles_.records, isTile ? segments_.records : records)) return Status::bad_input;
    Commit(document, std::move(records));
    return Status::success;
}

// The two documents cannot be replaced as one, so here and in Delete they are written in an order in which no segment
// ever names a tile that is not there.
LevelStore::Status LevelStore::Rename(const std::string& from, const std::string& to, bool isTile) {
    if (!IsGoodName(to)) return Status::bad_input;
    Document& document = isTile ? tiles_ : segments_;
    Records records = document.records;
    const auto held = Find(records, from);
    if (held == records.end()) return Status::not_found;
    if (Find(records, to) != records.end()) return Status::name_in_use;

    const Record old = std::exchange(*held, Named(JsonNode::Parse(held->text), to));
    if (!isTile) {
        if (!CanServe(tiles_.records, records)) return Status::bad_input;
        Commit(segments_, std::move(records));
        return Status::success;
    }
    Records segments = SegmentsWithTileReplaced(from, to);
    if (!CanServe(records, segments)) return Status::bad_input;
    Records withBoth = records;
    withBoth.push_back(old);
    Commit(tiles_, std::move(withBoth));
    Commit(segments_, std::move(segments));
    Commit(tiles_, std::move(records));
    return Status::success;
}

LevelStore::Status LevelStore::Delete(const std::string& name, bool isTile) {
    Document& document = isTile ? tiles_ : segments_;
    Records records = document.records;
    const auto held = Find(records, name);
    if (held == records.end()) return Status::not_found;

    records.erase(held);
    if (isTile) Commit(segments_, SegmentsWithTileReplaced(name, ""));
    Commit(document, std::move(records));
    return Status::success;
}

LevelStore::Records LevelStore::SegmentsWithTileReplaced(const std::string& from, const std::string& to) const {
    Records records = segments_.records;
    for (Record& record : records) {
        JsonNode segment = JsonNode::Parse(record.text);
        JsonNode tiles = JsonNode::Array();
        for (const JsonNode& tile : segment["Tiles"]) {
            const std::string& name = tile.Text() == from ? to : tile.Text();
            if (!name.empty()) tiles.Add(name);
        }
        record = RecordOf(segment.Set("Tiles", std::move(tiles)));
    }
    return records;
}

}  // namespace tandril
