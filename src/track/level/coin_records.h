#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "track/level/coin_arc.h"
#include "track/level/record_support.h"

namespace tandril {

class JsonNode;
class SceneObject;

// Where a new coin lies: at the height of the running hero's middle.
inline constexpr Vec3 kNewCoinPosition{0.0f, 0.6f, 0.0f};

// Shows one coin model for each position of a record, and rebuilds them when their number may have changed.
class CoinGroupObserver {
public:
    virtual bool HasCoinMeshes() const = 0;
    virtual void _AddToScene(SceneObject* parent, Vec3 position) = 0;
    virtual void _RemoveFromScene() = 0;
    virtual void OnCoinSetDataPositionChanged(Vec3 position) = 0;

protected:
    ~CoinGroupObserver() = default;
};

class CoinSetObserver : public CoinGroupObserver {
public:
    virtual void OnCoinSetDataCurveChanged(bool curved) = 0;
    virtual void OnCoinSetDataLaneOffsetChanged(float offset) = 0;
    virtual void OnCoinSetDataYOffsetChanged(float offset) = 0;
    virtual void OnCoinSetDataZOffsetChanged(float offset) = 0;
    virtual void OnCoinSetDataCoinNumOffsetChanged(int offset) = 0;

protected:
    ~CoinSetObserver() = default;
};

class CoinCurveObserver : public CoinGroupObserver {
public:
    virtual void OnJumpTypeChanged(CoinCurveGenerator::JumpType jumpType) = 0;
    virtual void OnFromCenterChanged(bool fromCenter) = 0;

protected:
    ~CoinCurveObserver() = default;
};

class CoinObserver {
public:
    virtual void OnCoinDataPositionChanged(Vec3 position) = 0;

protected:
    ~CoinObserver() = default;
};

// A run of coins, straight or arched, whose positions are written into the tiles document. A tile or an obstacle owns
// it, and it follows the common coin settings for as long as it lives.
class RECoinSetData : public Tracked {
public:
    // The values of a coin-set object, read without making a record: reading them touches no editor state.
    struct Fields {
        Vec3 position{0.0f};
        bool curved = false;
        float xOffset = 0.0f;
        float yOffset = 0.0f;
        float zOffset = 0.0f;
        int coinNumOffset = 0;
    };
    static Fields Read(const JsonNode& node);  // throws on a malformed position

    RECoinSetData();
    explicit RECoinSetData(const RECoinSetData& toCopy);
    explicit RECoinSetData(const Fields& read);

    void Init(Vec3 position, bool curved, float xOffset, float yOffset, float zOffset, int coinNumOffset);

    Vec3 Position() const { return m_Position; }
    bool Curved() const { return m_Curved; }
    float XOffset() const { return m_LaneXOffset; }
    float YOffset() const { return m_LaneYOffset; }
    float ZOffset() const { return m_LaneZOffset; }
    int CoinNumOffset() const { return m_CoinNumOffset; }
    const std::vector<Vec3>& CoinPositions() const { return m_CoinPositions; }

    void SetPosition(Vec3 position);
    void SetCurved(bool curved);
    void SetXOffset(float offset);
    void SetYOffset(float offset);
    void SetZOffset(float offset);
    void SetCoinNumOffset(int offset);  // one that would leave no coin becomes 0

    void OnCoinNumOffsetChanged();
    void OnGlobalCoinSettingsChanged();

    std::string ConstructEditorJSONString() const;  // the set itself
    std::string ConstructJSONString() const;        // its positions, without brackets

    Subscribers<CoinSetObserver> SubscribedEditorCoinSets;

private:
    template <typename T>
    void Change(T& field, T value, void (CoinSetObserver::*handler)(T));
    void UpdateCoinPositions();

    Vec3 m_Position{0.0f};
    bool m_Curved = false;
    float m_LaneXOffset = 0.0f;
    float m_LaneYOffset = 0.0f;
    float m_LaneZOffset = 0.0f;
    int m_CoinNumOffset = 0;
    std::vector<Vec3> m_CoinPositions;
};

// An arc of coins over one of the hero's jumps, owned by its tile. The game lays the real arc out for the speed of the
// moment; the positions here are the editor's preview.
class RECoinCurveData : public Tracked {
public:
    // The values of a coin-curve object, read without making a record.
    struct Fields {
        Vec3 position{0.0f};
        float currentSpeed = 0.0f;
        int minCoins = 0;
        int maxCoins = 0;
        CoinCurveGenerator::JumpType jumpType = CoinCurveGenerator::JumpType::STANDARD;
        bool fromCenter = false;
    };
    static Fields Read(const JsonNode& node);  // throws on a malformed position

    RECoinCurveData();
    explicit RECoinCurveData(const RECoinCurveData& toCopy);
    explicit RECoinCurveData(const Fields& read);

    void Init(Vec3 position, float currentSpeed, int minCoins, int maxCoins, CoinCurveGenerator::JumpType jumpType,
              bool fromCenter);
    static CoinCurveGenerator::JumpType ParseJumpType(const JsonNode& node);

    Vec3 Position() const { return m_Position; }
    float CurrentSpeed() const { return m_CurrentSpeed; }
    int MinCoins() const { return m_MinCoins; }
    int MaxCoins() const { return m_MaxCoins; }
    CoinCurveGenerator::JumpType JumpType() const { return m_JumpType; }
    bool FromCenter() const { return m_FromCenter; }
    const std::vector<Vec3>& CoinPositions() const { return m_CoinPositions; }

    void SetPosition(Vec3 position);
    void SetCurrentSpeed(float speed);
    void SetMinCoins(int coins);
    void SetMaxCoins(int coins);
    void SetJumpType(CoinCurveGenerator::JumpType jumpType);
    void SetFromCenter(bool fromCenter);

    void OnGlobalCoinSettingsChanged();

    std::string ConstructJSONString() const;

    Subscribers<CoinCurveObserver> SubscribedEditorCoinSets;

private:
    void Rebuild();
    void UpdateCoinPositions();

    Vec3 m_Position{0.0f};
    float m_CurrentSpeed = 0.0f;
    int m_MinCoins = 0;
    int m_MaxCoins = 0;
    bool m_FromCenter = false;
    CoinCurveGenerator::JumpType m_JumpType = CoinCurveGenerator::JumpType::STANDARD;
    std::vector<Vec3> m_CoinPositions;
};

// A single free coin, owned by its tile. It exists only in the editor and is never written to a document.
class RECoinData {
public:
    RECoinData() = default;
    explicit RECoinData(const RECoinData& toCopy) : m_Position(toCopy.m_Position) {}
    RECoinData& operator=(const RECoinData&) = delete;

    Vec3 Position() const { return m_Position; }
    void SetPosition(Vec3 position);

    std::string ConstructJSONString() const;

    Subscribers<CoinObserver> SubscribedEditorCoins;

private:
    Vec3 m_Position = kNewCoinPosition;
};

}  // namespace tandril
