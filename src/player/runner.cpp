/*
 * Holds what a runner needs to notice things between two frames: how finely a frame is sampled,
 * ray sweeps from one sample to the next, the reach for coins and the smashing of obstacles. The
 * sweeps measure from previousPlayerPos, where kZero stands for no previous sample, and leave
 * their hit in m_FrontRayCast for the caller.
 */
#include "player/runner.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "foundation/utility/utility.h"
#include "player/input/input_manager.h"
#include "player/track_tags.h"
#include "track/world/coin_manager.h"
#include "track/world/game_constants.h"
#include "track/world/obstacle_components.h"

namespace tandril {

namespace {

constexpr float kSampleInterval = 0.016f;

}  // namespace

void Runner::OnCreated() {
    CoinManager = Scenes::FindFirst<GameCoinManager>();
    m_InputManager = Scenes::FindFirst<InputManager>();
}

Vec3 Runner::ModelPosition() const {
    return PlayerTransform->Position();
}

// The result is a fraction of the frame: 0.033 s is about 2 intervals, which gives 0.5. A very
// short frame rounds to 0 samples, and the max turns that into one instead of a division by zero.
float Runner::SampleSpacing() {
    const int samples = BVUtility::RoundFloatToInt(Time::Delta() / kSampleInterval);
    return 1.0f / static_cast<float>(std::max(samples, 1));
}

float Runner::SampleTime() {
    return Time::Delta() * SampleSpacing();
}

// Beyond nearLimit, a hit counts if it is closer to the sample than the previous position was.
// Along a straight line from z 10 to 12, hits at 11 and 13 count and one at 15 does not.
bool Runner::SweepForward(Vec3 origin, LayerMask mask, Vec3 sample, float nearLimit) {
    m_FrontRayCast = Physics::Raycast(origin, kForward, kProbeRange, mask);
    return m_FrontRayCast && (m_FrontRayCast.distance < nearLimit ||
                              glm::distance(m_FrontRayCast.point, sample) < glm::distance(previousPlayerPos, sample));
}

SceneObject* Runner::SweepForPipe(Vec3 sample, LayerMask mask) {
    const bool touched =
        SweepForward(previousPlayerPos + PLAYER_RAY_OFFSET, mask, sample + PLAYER_RAY_OFFSET, kPipeTouchDistance);
    return touched && ParentHasTag(*m_FrontRayCast.object, TrackTag::kPipe) ? m_FrontRayCast.object.Get() : nullptr;
}

void Runner::RestartSweepAt(Vec3 position) {
    m_PreviousPositionForCoinCalc = position;
    previousPlayerPos = kZero;
}

void Runner::ShiftModelAndSweep(Vec3 offset) {
    if (PlayerTransform) PlayerTransform->SetPosition(ModelPosition() + offset);
    m_PreviousPositionForCoinCalc += offset;
    // Shifting the zero marker would turn it into a real position, and the next sweep would start
    // there.
    if (previousPlayerPos != kZero) previousPlayerPos += offset;
}

bool Runner::Reaches(Vec3 position, const Coin& coin, bool onGround) {
    const Vec3 gap = glm::abs(position - coin.Position);
    // A runner on the ground does not take coins below its position; one in the air can.
    const bool isUnderTheFloor = onGround && position.y > coin.Position.y;
    return gap.x <= GameConstants::CoinPickupDistance && gap.z <= GameConstants::CoinPickupDistance &&
           gap.y <= GameConstants::CoinPickupDistanceY && !isUnderTheFloor;
}

bool Runner::ParentHasTag(const SceneObject& object, std::string_view tag) {
    return object.Parent() && object.Parent()->HasTag(tag);
}

void Runner::Smash(const SceneObject& collider) {
    if (!collider.Parent()) return;
    // The obstacle component sits on the parent of the collider that was hit; without one, nothing
    // happens.
    if (auto* obstacle = collider.Parent()->Get<SmashObstacle>()) obstacle->OnHit(true);
}

}  // namespace tandril
