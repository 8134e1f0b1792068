/*
 * Keeps what the editor knows about one obstacle and tells its observers when a value changes.
 * Read turns a JSON object into plain Fields, from which a record can then be made. The setters
 * all go through Change, which stores a differing value and only then calls the matching notifying
 * method, so an observer that asks the record during the call already finds the new value. Coin
 * sets sit in a list of shared pointers and have observer calls of their own.
 */
#pragma once

#include "track/level/coin_records.h"
#include "track/level/tile_definition.h"

namespace tandril {

// Subscribers keeps plain pointers to observers and owns none of them, so an observer must remove
// itself before it is destroyed, or the next notification would call into a dead object. The
// protected destructor keeps outside code from deleting an observer through this interface.
class ObstacleObserver {
public:
    virtual void OnTypeChanged(HLObstacleType type) = 0;
    virtual void OnHitSoundChanged(HLObstacleDefinition::HitSound sound) = 0;
    virtual void OnIdleSoundChanged(HLObstacleDefinition::IdleSound sound) = 0;
    virtual void OnScaleChanged(float scale) = 0;
    virtual void OnSpeedChanged(float speed) = 0;
    virtual void OnRotationSpeedChanged(float speed) = 0;
    virtual void OnActivationDistanceChanged(float distance) = 0;
    virtual void OnRotationActivationDistanceChanged(float distance) = 0;
    virtual void OnAnimationOverrideChanged(HLObstacleDefinition::AnimationType animation) = 0;
    // Both ends arrive together although they are set one by one. Moving start and end from 0 to 5
    // on an axis takes two setters and gives two calls, (5, 0) and then (5, 5), so the first pair
    // is a passing state.
    virtual void OnPositionsChanged(Vec3 start, Vec3 end) = 0;
    virtual void OnRotationsChanged(Vec3 start, Vec3 end) = 0;
    virtual void OnCoinSetCreated(const std::shared_ptr<RECoinSetData>& coinSet) = 0;
    virtual void OnCoinSetRemoved(const std::shared_ptr<RECoinSetData>& coinSet) = 0;

protected:
    ~ObstacleObserver() = default;
};

// The editor's record of one obstacle: its kind, the two poses it moves between and the coins it carries. Its tile owns
// it; a setter that changes a value tells every subscriber.
class REObstacleData {
public:
    // The values of an obstacle object and of its coin sets, read without making a record.
    struct Fields {
        HLObstacleType type = HLObstacleType::AVOID1;
        HLObstacleDefinition::HitSound hitSound = HLObstacleDefinition::HitSound::DEFAULT;
        HLObstacleDefinition::IdleSound idleSound = HLObstacleDefinition::IdleSound::DEFAULT;
        HLObstacleDefinition::AnimationType animation = HLObstacleDefinition::AnimationType::DEFAULT;
        float speed = 0.0f;
        float rotationSpeed = 0.0f;
        float activationDistance = 0.0f;
        float rotationActivationDistance = 0.0f;
        Vec3 startPosition{0.0f};
        Vec3 endPosition{0.0f};
        Vec3 startRotation{0.0f};
        Vec3 endRotation{0.0f};
        std::vector<RECoinSetData::Fields> coinSets;
    };
    static Fields Read(const JsonNode& node);  // throws on an unknown kind or a malformed vector

    REObstacleData() = default;
    // Being explicit, it rules out copies by accident, such as passing a record by value;
    // RecordList can still build one, since make_shared calls the constructor directly.
    explicit REObstacleData(const REObstacleData& toCopy);  // without scale, rotation speed and coin sets
    explicit REObstacleData(const Fields& read);
    REObstacleData& operator=(const REObstacleData&) = delete;

    HLObstacleType ObsType() const { return m_Type; }
    HLObstacleDefinition::HitSound HitSound() const { return m_HitSound; }
    HLObstacleDefinition::IdleSound IdleSound() const { return m_IdleSound; }
    float Scale() const { return m_Scale; }
    float Speed() const { return m_Speed; }
    float RotationSpeed() const { return m_RotationSpeed; }
    float ActivationDistance() const { return m_ActivationDistance; }
    float RotationActivationDistance() const { return m_RotationActivationDistance; }
    Vec3 StartPosition() const { return m_StartPosition; }
    Vec3 EndPosition() const { return m_EndPosition; }
    Vec3 StartRotation() const { return m_StartRotation; }
    Vec3 EndRotation() const { return m_EndRotation; }
    HLObstacleDefinition::AnimationType AnimationOverride() const { return m_AnimationOverride; }

    void SetObsType(HLObstacleType type) { Change(m_Type, type, &REObstacleData::OnTypeChanged); }
    void SetHitSound(HLObstacleDefinition::HitSound sound) {
        Change(m_HitSound, sound, &REObstacleData::OnHitSoundChanged);
    }
    void SetIdleSound(HLObstacleDefinition::IdleSound sound) {
        Change(m_IdleSound, sound, &REObstacleData::OnIdleSoundChanged);
    }
    void SetScale(float scale) { Change(m_Scale, scale, &REObstacleData::OnScaleChanged); }
    void SetSpeed(float speed) { Change(m_Speed, speed, &REObstacleData::OnSpeedChanged); }
    void SetRotationSpeed(float speed) { Change(m_RotationSpeed, speed, &REObstacleData::OnRotationSpeedChanged); }
    void SetActivationDistance(float distance) {
        Change(m_ActivationDistance, distance, &REObstacleData::OnActivationDistanceChanged);
    }
    void SetRotationActivationDistance(float distance) {
        Change(m_RotationActivationDistance, distance, &REObstacleData::OnRotationActivationDistanceChanged);
    }
    // Vec3 picks the StoreIfChanged overload that compares with NearlyEqual, so a move too small
    // to tell from the stored position is neither stored nor announced.
    void SetStartPosition(Vec3 position) { Change(m_StartPosition, position, &REObstacleData::OnPositionsChanged); }
    void SetEndPosition(Vec3 position) { Change(m_EndPosition, position, &REObstacleData::OnPositionsChanged); }
    void SetStartRotation(Vec3 euler) { Change(m_StartRotation, euler, &REObstacleData::OnRotationsChanged); }
    void SetEndRotation(Vec3 euler) { Change(m_EndRotation, euler, &REObstacleData::OnRotationsChanged); }
    void SetAnimationOverride(HLObstacleDefinition::AnimationType animation) {
        Change(m_AnimationOverride, animation, &REObstacleData::OnAnimationOverrideChanged);
    }

    // Each tells the subscribers the present value.
    void OnTypeChanged();
    void OnHitSoundChanged();
    void OnIdleSoundChanged();
    void OnScaleChanged();
    void OnSpeedChanged();
    void OnRotationSpeedChanged();
    void OnActivationDistanceChanged();
    void OnRotationActivationDistanceChanged();
    void OnAnimationOverrideChanged();
    void OnPositionsChanged();
    void OnRotationsChanged();

    std::shared_ptr<RECoinSetData> CreateNewCoinSet();
    std::shared_ptr<RECoinSetData> DuplicateCoinSet(const RECoinSetData& src);
    void RemoveCoinSet(const RECoinSetData& coin);

    std::string ConstructJSONString() const;

    Subscribers<ObstacleObserver> SubscribedObstacles;
    // Copying a RecordList shares the underlying vector, so an obstacle that took over another's
    // list would see its coin sets come and go. Append and Take on the list tell no observer, and
    // Take finds a set by address, not by equal values.
    RecordList<RECoinSetData> CoinSetData;  // in the obstacle's own coordinates

private:
    // Both parameters deduce T, so field and value must have the same type. Skipping equal values
    // also ends echoes: an observer that answers a notification by setting the same value again
    // triggers no further round.
    template <typename T>
    void Change(T& field, T value, void (REObstacleData::*notify)()) {
        if (StoreIfChanged(field, value)) {
            (this->*notify)();
        }
    }

    HLObstacleType m_Type = HLObstacleType::AVOID1;
    HLObstacleDefinition::HitSound m_HitSound = HLObstacleDefinition::HitSound::DEFAULT;
    HLObstacleDefinition::IdleSound m_IdleSound = HLObstacleDefinition::IdleSound::DEFAULT;
    // A constructor that does not set the scale or a speed leaves it at 1, whereas Fields starts
    // its speeds at 0.
    float m_Scale = 1.0f;
    float m_Speed = 1.0f;
    float m_RotationSpeed = 1.0f;
    float m_ActivationDistance = 0.0f;
    float m_RotationActivationDistance = 0.0f;
    Vec3 m_StartPosition{0.0f};
    Vec3 m_EndPosition{0.0f};
    Vec3 m_StartRotation{0.0f};
    Vec3 m_EndRotation{0.0f};
    HLObstacleDefinition::AnimationType m_AnimationOverride = HLObstacleDefinition::AnimationType::HIT_LARGE;
};

}  // namespace tandril
