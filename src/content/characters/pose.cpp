/*
 * Blends poses and bakes them into clips for the joints that BuildFigure makes. A movement can
 * build its poses with Mix, Mirrored and Through; BakeClip samples it at even steps, and JointsOf
 * turns each sample into joint transforms. JointsOf lists the joints in one fixed order, which
 * lets BakeClip match them to tracks by index.
 */
#include "content/characters/pose.h"

#include <array>
#include <bit>

#include "content/characters/rig.h"
#include "engine/math/ease.h"

namespace tandril::content {
namespace {

constexpr float kSamplesPerSecond = 40;

Quat Rotation(Pose::Turn turn) {
    return Euler(turn.lean, turn.twist, turn.tilt);
}

std::vector<std::pair<const char*, JointPose>> JointsOf(const Pose& pose) {
    // Height times girth squared stays 1, which keeps the volume: a stretch of 0.21 gives 1.21
    // high and 1 / 1.1 wide. The stretch must stay above -1.
    const float girth = 1 / std::sqrt(1 + pose.stretch);
    const Vec3 scale = Vec3{girth, 1 + pose.stretch, girth} * std::max(1 - pose.vanish, 0.001f);
    // Scaling works from the hips, so they rise to keep the feet on the ground: at a stretch of
    // 0.5, legs of 0.34 reach 0.51 and the hips go up 0.17.
    const Vec3 shift{pose.shift.right, pose.shift.up + pose.stretch * kHipHeight, pose.shift.forward};
    std::vector<std::pair<const char*, JointPose>> joints = {
        {joint::kHips, {shift, Rotation(pose.body), scale}},
        {joint::kTorso, {.rotation = Rotation(pose.torso)}},
        {joint::kHead, {.rotation = Rotation(pose.head)}},
        {joint::kEyes, {.scale = {1, 1 - 0.88f * pose.blink, 1}}},
        {joint::kCrest, {.rotation = Euler(pose.crest, 0, 0)}},
        {joint::kBack, {.rotation = Euler(pose.cape, 0, pose.capeSway)}},
        {joint::kBackTip, {.rotation = Euler(pose.capeTip, 0, pose.capeSway * 0.3f)}},
    };
    for (const int side : {0, 1}) {
        const float out = side == 0 ? -1 : 1;
        const Pose::Limb& arm = side == 0 ? pose.leftArm : pose.rightArm;
        const Pose::Limb& leg = side == 0 ? pose.leftLeg : pose.rightLeg;
        // Limbs hang down, so the turn that leans a torso forward would carry their ends backward.
        // Hence the minus on swings and elbows, and none on knees.
        joints.push_back({joint::kArms[side], {.rotation = Euler(-arm.swing, 0, arm.spread * out)}});
        joints.push_back({joint::kForearms[side], {.rotation = Euler(-arm.bend, 0, 0)}});
        joints.push_back({joint::kThighs[side], {.rotation = Euler(-leg.swing, 0, leg.spread * out)}});
        joints.push_back({joint::kShins[side], {.rotation = Euler(leg.bend, 0, 0)}});
    }
    return joints;
}

}  // namespace

// A pose is nothing but numbers, and every one of them blends the same way.
Pose Mix(const Pose& from, const Pose& to, float t) {
    using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;
    // A new field of Pose has to be a float: an int would still compile, and its bits would be
    // blended as a float.
    auto mixed = std::bit_cast<Numbers>(from);
    const auto goal = std::bit_cast<Numbers>(to);
    for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] = Lerp(mixed[i], goal[i], t);
    return std::bit_cast<Pose>(mixed);
}

Pose Mirrored(Pose pose) {
    std::swap(pose.leftArm, pose.rightArm);
    std::swap(pose.leftLeg, pose.rightLeg);
    for (Pose::Turn* turn : {&pose.body, &pose.torso, &pose.head}) *turn = {turn->lean, -turn->twist, -turn->tilt};
    pose.shift.right = -pose.shift.right;
    pose.capeSway = -pose.capeSway;
    return pose;
}

// Needs at least one key, in rising order of time. With keys at 0, 0.4 and 1, a t of 0.7 lies
// halfway from the second to the third; past the last key its pose holds.
Pose Through(std::initializer_list<KeyPose> keys, float t) {
    const KeyPose* from = keys.begin();
    for (const KeyPose& to : keys) {
        if (t <= to.at) return Mix(from->pose, to.pose, Eased(Ease::InOut, InverseLerp(from->at, to.at, t)));
        from = &to;
    }
    return from->pose;
}

AnimationClipPtr BakeClip(std::string name, float seconds, WrapMode wrapMode,
                          const std::function<Pose(float)>& movement) {
    AnimationClip clip{std::move(name), seconds, wrapMode};
    // Half a second makes 20 steps and 21 samples, as both ends are taken. The length must be
    // above 0, since the step count is a divisor below.
    const int steps = static_cast<int>(std::ceil(seconds * kSamplesPerSecond));
    for (int step = 0; step <= steps; ++step) {
        const auto joints = JointsOf(movement(static_cast<float>(step) / static_cast<float>(steps)));
        clip.tracks.resize(joints.size());
        for (std::size_t i = 0; i < joints.size(); ++i) {
            clip.tracks[i].joint = joints[i].first;
            clip.tracks[i].poses.push_back(joints[i].second);
        }
    }
    return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace tandril::content
