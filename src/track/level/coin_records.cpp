/*
 * Holds the track editor's records of coin sets, jump curves and single coins, and keeps the
 * positions of their coins in step with their settings. A setter that really changes a value
 * recalculates the positions first and then notifies the observers, so they read the new ones.
 * Every constructor of a set or curve passes through the default one, which subscribes to the
 * common coin settings, and then Init, which fills the fields without notifying. The records also
 * write themselves as JSON, either as settings or as finished positions.
 */
#include "track/level/coin_records.h"

#include "engine/storage/json.h"
#include "foundation/utility/utility.h"
#include "track/level/editor_statics.h"
#include "track/level/json_parsing.h"
#include "track/world/game_constants.h"

namespace tandril {

using namespace REUtility::JSONParsing;

namespace {

// At MinSpeed a new curve shows 6 coins, since the head start adds trunc(0.1 * 6) = 0.
constexpr int kNewCurveMinCoins = 6;
constexpr int kNewCurveMaxCoins = 12;

// Observers that show no coins are left alone. The others are taken out and added again, so the
// positions must be up to date before this is called.
template <typename Observer>
void RebuildShownCoins(const Subscribers<Observer>& subscribers, Vec3 position) {
    subscribers.ForEach([&](Observer& observer) {
        if (observer.HasCoinMeshes()) {
            observer._RemoveFromScene();
            observer._AddToScene(nullptr, position);
        }
    });
}

// Calls pointAt with fractions from 0 to 1: five coins get 0, 0.25, 0.5, 0.75 and 1. A lone coin
// gets 0, and a count of 0 gives an empty list.
template <typename PointAt>
std::vector<Vec3> SpreadCoins(int count, PointAt pointAt) {
    std::vector<Vec3> positions;
    for (int i = 0; i < count; ++i) {
        positions.push_back(pointAt(i * CoinArc::Step(count)));
    }
    return positions;
}

// Added as a double, so an extreme offset cannot overflow an int before LimitCount cuts it down.
double CoinsInSet(int coinNumOffset) {
    return static_cast<double>(coinNumOffset) + CommonCoinSettings::CoinNumberPerSpawn;
}

}  // namespace

RECoinSetData::RECoinSetData() {
    CommonCoinSettings::OnCoinSettingsChanged.Subscribe(this, &RECoinSetData::OnGlobalCoinSettingsChanged);
    Init(kNewCoinPosition, false, 0.0f, 0.0f, 0.0f, 0);
}

// Going through the default constructor gives the copy its own subscription to the common
// settings. The observers of the original are not carried over.
RECoinSetData::RECoinSetData(const RECoinSetData& toCopy) : RECoinSetData() {
    Init(toCopy.m_Position, toCopy.m_Curved, toCopy.m_LaneXOffset, toCopy.m_LaneYOffset, toCopy.m_LaneZOffset,
         toCopy.m_CoinNumOffset);
}

// An absent position is read as zero, not as the place where a new set starts.
RECoinSetData::Fields RECoinSetData::Read(const JsonNode& node) {
    // Every key of a coin set may be absent, so anything that is not an object would be read as a set of the defaults.
    if (StrictReading::IsOn() && !node.IsObject()) StrictReading::Refuse(node.ToJson());
    return {SafeParse(node, "Position", kZero), SafeParse(node, "Curved", false), SafeParse(node, "XOffset", 0.0f),
            SafeParse(node, "YOffset", 0.0f),   SafeParse(node, "ZOffset", 0.0f), SafeParse(node, "CoinNumOffset", 0)};
}

// The values have been read before the record is built, so a failed read leaves no subscription
// behind.
RECoinSetData::RECoinSetData(const Fields& read) : RECoinSetData() {
    Init(read.position, read.curved, read.xOffset, read.yOffset, read.zOffset, read.coinNumOffset);
}

// Stores the values as given, without the check in SetCoinNumOffset. An offset that leaves no
// coins therefore yields an empty list here.
void RECoinSetData::Init(Vec3 position, bool curved, float xOffset, float yOffset, float zOffset, int coinNumOffset) {
    m_Position = position;
    m_Curved = curved;
    m_LaneXOffset = xOffset;
    m_LaneYOffset = yOffset;
    m_LaneZOffset = zOffset;
    m_CoinNumOffset = coinNumOffset;
    UpdateCoinPositions();
}

// Recalculates before notifying, so a handler finds the new positions. Shown meshes are not
// rebuilt here; the handler just hears of the change.
template <typename T>
void RECoinSetData::Change(T& field, T value, void (CoinSetObserver::*handler)(T)) {
    if (StoreIfChanged(field, value)) {
        UpdateCoinPositions();
        SubscribedEditorCoinSets.Notify(handler, field);
    }
}

void RECoinSetData::SetPosition(Vec3 position) {
    Change<Vec3>(m_Position, position, &CoinSetObserver::OnCoinSetDataPositionChanged);
}

void RECoinSetData::SetCurved(bool curved) {
    Change(m_Curved, curved, &CoinSetObserver::OnCoinSetDataCurveChanged);
}

void RECoinSetData::SetXOffset(float offset) {
    Change(m_LaneXOffset, offset, &CoinSetObserver::OnCoinSetDataLaneOffsetChanged);
}

void RECoinSetData::SetYOffset(float offset) {
    Change(m_LaneYOffset, offset, &CoinSetObserver::OnCoinSetDataYOffsetChanged);
}

void RECoinSetData::SetZOffset(float offset) {
    Change(m_LaneZOffset, offset, &CoinSetObserver::OnCoinSetDataZOffsetChanged);
}

void RECoinSetData::SetCoinNumOffset(int offset) {
    // An offset that would leave no coins is replaced by 0. With 5 coins per spawn, -4 is kept and
    // leaves one coin, while -5 becomes 0 and gives 5 again.
    if (StoreIfChanged(m_CoinNumOffset, CoinsInSet(offset) > 0 ? offset : 0)) {
        OnGlobalCoinSettingsChanged();
    }
}

// SetCoinNumOffset reports a position change and not the number; observers hear of the number
// through this call.
void RECoinSetData::OnCoinNumOffsetChanged() {
    SubscribedEditorCoinSets.Notify(&CoinSetObserver::OnCoinSetDataCoinNumOffsetChanged, m_CoinNumOffset);
}

// Serves the common settings and SetCoinNumOffset alike. The position is announced even though it
// has not moved, which tells observers that the coins have.
void RECoinSetData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    RebuildShownCoins(SubscribedEditorCoinSets, m_Position);
    SubscribedEditorCoinSets.Notify(&CoinSetObserver::OnCoinSetDataPositionChanged, m_Position);
}

void RECoinSetData::UpdateCoinPositions() {
    const Vec3 end = m_Position + Vec3(m_LaneXOffset, m_LaneYOffset, CommonCoinSettings::CoinLength + m_LaneZOffset);
    const float rise = CommonCoinSettings::CoinHeightCurve;
    // Arch measures its rises from the sloping line, so the second inner point gets YOffset on top
    // of the line's own climb. With a rise of 2 and YOffset 3, the inner points lie 0.99 + 2 =
    // 2.99 and 1.98 + 5 = 6.98 above the start.
    const auto arch = CoinArc::Arch(m_Position, end, rise, rise + m_LaneYOffset);
    m_CoinPositions = SpreadCoins(CoinArc::LimitCount(CoinsInSet(m_CoinNumOffset)), [&](float t) {
        return m_Curved ? BVUtility::Bezier(arch, t) : Lerp(m_Position, end, t);
    });
}

// Writes the settings under the keys that Read looks up, so the set can be loaded and edited
// again. The coin positions are left out, as Init recalculates them.
std::string RECoinSetData::ConstructEditorJSONString() const {
    return ObjectWriter()
        .Member("Position", m_Position)
        .Member("Curved", m_Curved)
        .Member("XOffset", TwoDecimals(m_LaneXOffset))
        .Member("YOffset", TwoDecimals(m_LaneYOffset))
        .Member("ZOffset", TwoDecimals(m_LaneZOffset))
        .Member("CoinNumOffset", std::to_string(m_CoinNumOffset))
        .Text();
}

// Writes the finished positions, separated by commas and without enclosing brackets. A set without
// coins gives an empty string, so a caller that joins several sets has to allow for that.
std::string RECoinSetData::ConstructJSONString() const {
    std::string text;
    for (const Vec3& position : m_CoinPositions) {
        text += (text.empty() ? "" : ",") + Vec3ToJSON(position);
    }
    return text;
}

RECoinCurveData::RECoinCurveData() {
    CommonCoinSettings::OnCoinSettingsChanged.Subscribe(this, &RECoinCurveData::OnGlobalCoinSettingsChanged);
    Init(kNewCoinPosition, GameConstants::MinSpeed, kNewCurveMinCoins, kNewCurveMaxCoins,
         CoinCurveGenerator::JumpType::STANDARD, false);
}

RECoinCurveData::RECoinCurveData(const RECoinCurveData& toCopy) : RECoinCurveData() {
    Init(toCopy.m_Position, toCopy.m_CurrentSpeed, toCopy.m_MinCoins, toCopy.m_MaxCoins, toCopy.m_JumpType,
         toCopy.m_FromCenter);
}

RECoinCurveData::Fields RECoinCurveData::Read(const JsonNode& node) {
    return {SafeParse(node, "Position", kZero),
            SafeParse(node, "CurrentSpeed", 0.0f),
            SafeParse(node, "MinCoins", 0),
            SafeParse(node, "MaxCoins", 0),
            ParseJumpType(node),
            SafeParse(node, "FromCenter", false)};
}

RECoinCurveData::RECoinCurveData(const Fields& read) : RECoinCurveData() {
    Init(read.position, read.currentSpeed, read.minCoins, read.maxCoins, read.jumpType, read.fromCenter);
}

void RECoinCurveData::Init(Vec3 position, float currentSpeed, int minCoins, int maxCoins,
                           CoinCurveGenerator::JumpType jumpType, bool fromCenter) {
    m_Position = position;
    m_CurrentSpeed = currentSpeed;
    m_MinCoins = minCoins;
    m_MaxCoins = maxCoins;
    m_JumpType = jumpType;
    m_FromCenter = fromCenter;
    UpdateCoinPositions();
}

// A name that is not recognized falls back to STANDARD.
CoinCurveGenerator::JumpType RECoinCurveData::ParseJumpType(const JsonNode& node) {
    return ParseName<CoinCurveGenerator::JumpType>(node["JumpType"].Text())
        .value_or(CoinCurveGenerator::JumpType::STANDARD);
}

void RECoinCurveData::SetPosition(Vec3 position) {
    if (StoreIfChanged(m_Position, position)) {
        OnGlobalCoinSettingsChanged();
    }
}

void RECoinCurveData::SetCurrentSpeed(float speed) {
    if (StoreIfChanged(m_CurrentSpeed, speed)) {
        OnGlobalCoinSettingsChanged();
    }
}

// The two limits are not checked against each other. With 12 as the minimum and 6 as the maximum,
// the count falls from 12 at MinSpeed to 6 at MaxSpeed.
void RECoinCurveData::SetMinCoins(int coins) {
    if (StoreIfChanged(m_MinCoins, coins)) {
        OnGlobalCoinSettingsChanged();
    }
}

void RECoinCurveData::SetMaxCoins(int coins) {
    if (StoreIfChanged(m_MaxCoins, coins)) {
        OnGlobalCoinSettingsChanged();
    }
}

// Jump type and center have events of their own, so these two setters call Rebuild and skip the
// position event that the other setters send.
void RECoinCurveData::SetJumpType(CoinCurveGenerator::JumpType jumpType) {
    if (StoreIfChanged(m_JumpType, jumpType)) {
        Rebuild();
        SubscribedEditorCoinSets.Notify(&CoinCurveObserver::OnJumpTypeChanged, m_JumpType);
    }
}

void RECoinCurveData::SetFromCenter(bool fromCenter) {
    if (StoreIfChanged(m_FromCenter, fromCenter)) {
        Rebuild();
        SubscribedEditorCoinSets.Notify(&CoinCurveObserver::OnFromCenterChanged, m_FromCenter);
    }
}

// Both the handler for the common settings and the shared last step of the setters for position,
// speed and coin limits.
void RECoinCurveData::OnGlobalCoinSettingsChanged() {
    Rebuild();
    SubscribedEditorCoinSets.Notify(&CoinCurveObserver::OnCoinSetDataPositionChanged, m_Position);
}

// The order matters: observers build their meshes anew in the second call, from positions the
// first has just stored.
void RECoinCurveData::Rebuild() {
    UpdateCoinPositions();
    RebuildShownCoins(SubscribedEditorCoinSets, m_Position);
}

// The base length grows with the speed: 20 gives 20 * 25 = 500 before the jump type's length
// factor. The coins cover the whole curve from 0 to 1, without the trims that GenerateCurve
// applies.
void RECoinCurveData::UpdateCoinPositions() {
    const auto points =
        CoinArc::ControlPoints(m_Position, m_CurrentSpeed * CoinArc::kLengthPerRunSpeed, m_JumpType, m_FromCenter);
    m_CoinPositions = SpreadCoins(CoinArc::CoinCount(m_CurrentSpeed, m_MinCoins, m_MaxCoins),
                                  [&](float t) { return BVUtility::Bezier(points, t); });
}

// Writes the settings and not the positions, under the keys that Read expects.
std::string RECoinCurveData::ConstructJSONString() const {
    return ObjectWriter()
        .Member("Position", m_Position)
        .Member("CurrentSpeed", GeneralNumber(m_CurrentSpeed))
        .Member("MinCoins", std::to_string(m_MinCoins))
        .Member("MaxCoins", std::to_string(m_MaxCoins))
        .Member("JumpType", NameOf(m_JumpType))
        .Member("FromCenter", m_FromCenter)
        .Text();
}

// A single coin has nothing derived from its position, so observers are told without a rebuild.
void RECoinData::SetPosition(Vec3 position) {
    if (StoreIfChanged(m_Position, position)) {
        SubscribedEditorCoins.Notify(&CoinObserver::OnCoinDataPositionChanged, m_Position);
    }
}

std::string RECoinData::ConstructJSONString() const {
    return Vec3ToJSON(m_Position);
}

}  // namespace tandril
