#pragma once

#include "track/level/coin_records.h"
#include "track/level/obstacle_record.h"
#include "track/level/powerup_record.h"

namespace tandril {

class TileObserver {
public:
    virtual void OnTileTypeChanged(enCellType type) = 0;
    virtual void OnCoinCreated(const std::shared_ptr<RECoinData>& record) = 0;
    virtual void OnCoinRemoved(const std::shared_ptr<RECoinData>& record) = 0;
    virtual void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& record) = 0;
    virtual void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& record) = 0;
    virtual void OnCoinCurveCreated(const std::shared_ptr<RECoinCurveData>& record) = 0;
    virtual void OnCoinCurveRemoved(const std::shared_ptr<RECoinCurveData>& record) = 0;
    virtual void OnObstacleCreated(const std::shared_ptr<REObstacleData>& record) = 0;
    virtual void OnObstacleRemoved(const std::shared_ptr<REObstacleData>& record) = 0;
    virtual void OnPowerupCreated(const std::shared_ptr<REPowerupData>& record) = 0;
    virtual void OnPowerupRemoved(const std::shared_ptr<REPowerupData>& record) = 0;

protected:
    ~TileObserver() = default;
};

// The editor's record of one tile and of everything placed on it. The editor's list of tiles owns it; a run never sees
// it, only the text it writes.
class RETileData {
public:
    RETileData() = default;
    RETileData(const RETileData&) = delete;
    RETileData& operator=(const RETileData&) = delete;

    // The values of a tile object and of everything placed on it, read without making records, so that reading them
    // touches no editor state.
    struct Fields {
        std::string name;
        enCellType type = enCellType::StartTile;
        std::string cameraEffect;
        std::vector<REPowerupData::Fields> powerups;
        std::vector<REObstacleData::Fields> obstacles;
        std::vector<RECoinSetData::Fields> coinSets;
        std::vector<RECoinCurveData::Fields> coinCurves;
    };
    // Throws when something placed on the tile cannot be read.
    static Fields Read(const JsonNode& node);
    static std::shared_ptr<RETileData> CreateFromJSONNode(const JsonNode& node);
    // Afterwards both tiles hold the very same content lists. The name and subscribers of dest stay.
    static void Copy(const RETileData& source, RETileData& dest);

    // Has changes that the level server has not been sent.
    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }

    enCellType Type() const { return m_Type; }
    void SetType(enCellType type);
    void SendTileTypeChanged();

    std::shared_ptr<RECoinData> CreateNewCoin() { return DuplicateCoin(RECoinData()); }
    std::shared_ptr<RECoinData> DuplicateCoin(const RECoinData& src);
    void RemoveCoin(const RECoinData& coin);

    std::shared_ptr<RECoinSetData> CreateNewCoinSet() { return DuplicateCoinSet(RECoinSetData()); }
    std::shared_ptr<RECoinSetData> DuplicateCoinSet(const RECoinSetData& src);
    void RemoveCoinSet(const RECoinSetData& coin);

    std::shared_ptr<RECoinCurveData> CreateNewCoinCurve() { return DuplicateCoinCurve(RECoinCurveData()); }
    std::shared_ptr<RECoinCurveData> DuplicateCoinCurve(const RECoinCurveData& src);
    void RemoveCoinCurve(const RECoinCurveData& coin);

    std::shared_ptr<REObstacleData> CreateNewObstacle() { return DuplicateObstacle(REObstacleData()); }
    std::shared_ptr<REObstacleData> DuplicateObstacle(const REObstacleData& src);
    void RemoveObstacle(const REObstacleData& obs);

    std::shared_ptr<REPowerupData> CreateNewPowerup() { return DuplicatePowerup(REPowerupData()); }
    std::shared_ptr<REPowerupData> DuplicatePowerup(const REPowerupData& src);
    void RemovePowerup(const REPowerupData& pow);

    // Begins with a line feed, so that a document holds one tile a line.
    std::string ConstructJSONString() const;

    std::string Name;
    std::string CameraEffect;
    RecordList<REPowerupData> Powerups;
    RecordList<REObstacleData> Obstacles;
    RecordList<RECoinData> CoinData;
    RecordList<RECoinSetData> CoinSetData;
    RecordList<RECoinCurveData> CoinCurveData;
    Subscribers<TileObserver> SubscribedTiles;

private:
    template <typename Record>
    using Handler = void (TileObserver::*)(const std::shared_ptr<Record>&);

    template <typename Record>
    std::shared_ptr<Record> Add(RecordList<Record>& list, const Record& source, Handler<Record> onCreated);
    template <typename Record>
    void Remove(RecordList<Record>& list, const Record& record, Handler<Record> onRemoved);

    bool m_IsDirty = true;
    enCellType m_Type = enCellType::StartTile;
};

}  // namespace tandril
