/*
 * Holds the editor's side of a tile: reading it from JSON, changing it while observers are told,
 * and writing it back as text. Reading goes in two stages, first plain Fields and then records, so
 * that a fault in the input surfaces before a tile exists. Edits to the placed content run through
 * Add and Remove, which change a list, notify the tile's subscribers and mark the tile as dirty.
 * The text written at the end serves both the editor and the loader of the run.
 */
#include "track/level/tile_record.h"

#include "engine/storage/json.h"
#include "track/level/json_parsing.h"

namespace tandril {

namespace {

// Yields plain values, not records; a single unreadable element throws and loses the whole list.
template <typename Record>
std::vector<typename Record::Fields> ReadRecords(const JsonNode& array) {
    std::vector<typename Record::Fields> read;
    for (const JsonNode& node : array) {
        read.push_back(Record::Read(node));
    }
    return read;
}

// The second stage: here the list makes its records from the values already read.
template <typename Record>
void AppendRecords(const std::vector<typename Record::Fields>& read, RecordList<Record>& list) {
    for (const typename Record::Fields& fields : read) {
        list.Append(fields);
    }
}

}  // namespace

RETileData::Fields RETileData::Read(const JsonNode& node) {
    // The values are matched to the members of Fields by position, so their order must follow the
    // struct: power-ups come before obstacles, and coin sets before coin curves. An unknown type
    // becomes StartTile here, whereas BVTileLoader::ReadTile throws for it.
    return {node["Name"].Text(),
            ParseName<enCellType>(node["Type"].Text()).value_or(enCellType::StartTile),
            node["CameraEffect"].Text(),
            ReadRecords<REPowerupData>(node["Powerups"]),
            ReadRecords<REObstacleData>(node["Obstacles"]),
            ReadRecords<RECoinSetData>(node["CoinSetData"]),
            ReadRecords<RECoinCurveData>(node["CoinCurveData"])};
}

std::shared_ptr<RETileData> RETileData::CreateFromJSONNode(const JsonNode& node) {
    // Reads the whole entry before anything is created, so a throw leaves no partly filled tile
    // behind.
    const Fields read = Read(node);
    auto tile = std::make_shared<RETileData>();
    tile->Name = read.name;
    // Set directly rather than through SetType, which would notify and mark the tile dirty.
    tile->m_Type = read.type;
    tile->CameraEffect = read.cameraEffect;
    AppendRecords(read.powerups, tile->Powerups);
    AppendRecords(read.obstacles, tile->Obstacles);
    AppendRecords(read.coinSets, tile->CoinSetData);
    AppendRecords(read.coinCurves, tile->CoinCurveData);
    // A new tile starts out dirty, but one that has just been read has no changes to send.
    tile->m_IsDirty = false;
    return tile;
}

void RETileData::Copy(const RETileData& source, RETileData& dest) {
    // Goes through SetType so that the subscribers of dest hear of a new type. They are called
    // before the lines below run and still find the old contents.
    dest.SetType(source.m_Type);
    dest.CameraEffect = source.CameraEffect;
    dest.CoinData = source.CoinData;
    dest.CoinSetData = source.CoinSetData;
    dest.CoinCurveData = source.CoinCurveData;
    dest.Obstacles = source.Obstacles;
    dest.Powerups = source.Powerups;
}

void RETileData::SetType(enCellType type) {
    // Storing the type that the tile already has does nothing: no call to observers and no change
    // to the dirty flag.
    if (StoreIfChanged(m_Type, type)) {
        SendTileTypeChanged();
        m_IsDirty = true;
    }
}

// Can also be called on its own to repeat the current type to subscribers; it leaves the dirty
// flag alone.
void RETileData::SendTileTypeChanged() {
    SubscribedTiles.Notify(&TileObserver::OnTileTypeChanged, m_Type);
}

// The record is in the list before observers are called, so they can find it there. The list, the
// source and the handler must agree on Record, so a handler for another kind does not compile; a
// removed handler in place of a created one would.
template <typename Record>
std::shared_ptr<Record> RETileData::Add(RecordList<Record>& list, const Record& source, Handler<Record> onCreated) {
    auto record = list.Append(source);
    SubscribedTiles.Notify(onCreated, record);
    m_IsDirty = true;
    return record;
}

template <typename Record>
void RETileData::Remove(RecordList<Record>& list, const Record& record, Handler<Record> onRemoved) {
    // Take gives back the record it removed, or nothing. Holding it here keeps the record alive
    // while observers are told, although the list has let go of it.
    if (const auto removed = list.Take(record)) {
        SubscribedTiles.Notify(onRemoved, removed);
    }
    m_IsDirty = true;
}

std::shared_ptr<RECoinData> RETileData::DuplicateCoin(const RECoinData& src) {
    return Add(CoinData, src, &TileObserver::OnCoinCreated);
}

void RETileData::RemoveCoin(const RECoinData& coin) {
    Remove(CoinData, coin, &TileObserver::OnCoinRemoved);
}

std::shared_ptr<RECoinSetData> RETileData::DuplicateCoinSet(const RECoinSetData& src) {
    return Add(CoinSetData, src, &TileObserver::OnCoinSetCreated);
}

void RETileData::RemoveCoinSet(const RECoinSetData& coin) {
    Remove(CoinSetData, coin, &TileObserver::OnCoinSetRemoved);
}

std::shared_ptr<RECoinCurveData> RETileData::DuplicateCoinCurve(const RECoinCurveData& src) {
    return Add(CoinCurveData, src, &TileObserver::OnCoinCurveCreated);
}

void RETileData::RemoveCoinCurve(const RECoinCurveData& coin) {
    Remove(CoinCurveData, coin, &TileObserver::OnCoinCurveRemoved);
}

std::shared_ptr<REObstacleData> RETileData::DuplicateObstacle(const REObstacleData& src) {
    return Add(Obstacles, src, &TileObserver::OnObstacleCreated);
}

void RETileData::RemoveObstacle(const REObstacleData& obs) {
    Remove(Obstacles, obs, &TileObserver::OnObstacleRemoved);
}

std::shared_ptr<REPowerupData> RETileData::DuplicatePowerup(const REPowerupData& src) {
    return Add(Powerups, src, &TileObserver::OnPowerupCreated);
}

void RETileData::RemovePowerup(const REPowerupData& pow) {
    Remove(Powerups, pow, &TileObserver::OnPowerupRemoved);
}

// The coin sets are written twice, in two forms: "CoinLocations" is the list of vectors that
// BVTileLoader reads, and "CoinSetData" is what Read takes to rebuild the editor's sets. Renaming
// a key here means changing its reader as well.
std::string RETileData::ConstructJSONString() const {
    return '\n' + REUtility::JSONParsing::ObjectWriter()
                      .Member("Name", Name)
                      .Member("Type", NameOf(m_Type))
                      .Array("Powerups", Powerups, &REPowerupData::ConstructJSONString)
                      .Array("Obstacles", Obstacles, &REObstacleData::ConstructJSONString)
                      .Array("CoinLocations", CoinSetData, &RECoinSetData::ConstructJSONString)
                      .Array("CoinSetData", CoinSetData, &RECoinSetData::ConstructEditorJSONString)
                      .Array("CoinCurveData", CoinCurveData, &RECoinCurveData::ConstructJSONString)
                      .Member("CameraEffect", CameraEffect)
                      .Text();
}

}  // namespace tandril
