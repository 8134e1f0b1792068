/*
 * Blends the playing clips of each enabled player onto scene objects. Advance moves a clip's time
 * and weight on, Blend adds its sampled pose to sums kept per joint, and ApplyBlend turns the sums
 * into local transforms and clears them. Poses are relative to the rest pose recorded at binding.
 * Play and CrossFade change only clip states, so objects move at the next AdvanceAll.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/scene/active_list.h"
#include "engine/scene/scene_object.h"

namespace tandril {
namespace {

// All zero rather than identity, because this starts a weighted sum; an identity rotation or scale
// would count as an extra clip.
constexpr JointPose kEmptyBlend{kZero, Quat{0, 0, 0, 0}, kZero};

void Accumulate(JointPose& blend, const JointPose& pose, float weight) {
    blend.offset += pose.offset * weight;
    // A quaternion and its negative are the same rotation, so one facing away from the sum is
    // added negated; otherwise the two would cancel out.
    blend.rotation += pose.rotation * (glm::dot(blend.rotation, pose.rotation) < 0 ? -weight : weight);
    blend.scale += pose.scale * weight;
}

}  // namespace

float ClipState::Progress() const {
    // At 2.5 seconds into a 2 second clip this is 1.25: a loop samples at 0.25, ping-pong on its
    // way back at 0.75, and other modes at the end, 1.
    const float progress = time / clip_->length;
    if (wrapMode == WrapMode::Loop) return Repeat(progress, 1);
    return wrapMode == WrapMode::PingPong ? PingPong(progress, 1) : Clamp01(progress);
}

void ClipState::Stop() {
    playing_ = false;
    time = weight_ = fadeRate_ = 0;
}

ClipState& ClipPlayer::AddClip(AnimationClipPtr clip) {
    ClipState& state = states_.emplace_back();
    state.wrapMode = clip->wrapMode;
    state.clip_ = std::move(clip);
    return state;
}

ClipState* ClipPlayer::State(std::string_view name) {
    for (ClipState& state : states_) {
        if (state.Name() == name) return &state;
    }
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    ClipState* chosen = State(name);
    if (!chosen) return false;
    for (ClipState& state : states_) {
        // The chosen clip is skipped because stopping would also rewind it.
        if (&state != chosen) state.Stop();
    }
    chosen->playing_ = true;
    chosen->weight_ = 1;
    chosen->fadeRate_ = 0;
    return true;
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    ClipState* chosen = State(name);
    if (!chosen) return;
    if (seconds <= 0) {
        Play(name);
        return;
    }
    // Over 0.5 seconds the rates are 2 and -2 a second, so a clip already at weight 0.5 needs only
    // half the time. Stopped clips get a rate too, but Advance passes over them.
    for (ClipState& state : states_) state.fadeRate_ = (&state == chosen ? 1 : -1) / seconds;
    chosen->playing_ = true;
}

void ClipPlayer::SetSpeed(std::string_view name, float speed) {
    if (ClipState* state = State(name)) state->speed = speed;
}

void ClipPlayer::Rewind(std::string_view name) {
    if (ClipState* state = State(name)) state->time = 0;
}

void ClipPlayer::Stop() {
    for (ClipState& state : states_) state.Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [&](const ClipState& s) { return s.playing_ && s.Name() == name; });
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const ClipState& state) { return state.playing_; });
}

void ClipPlayer::OnEnabled() {
    ActiveList<ClipPlayer>::Add(this);
    if (playAutomatically && !states_.empty() && !IsPlaying()) Play(states_.front().Name());
}

void ClipPlayer::OnDisabled() {
    ActiveList<ClipPlayer>::Remove(this);
    Stop();
}

void ClipPlayer::AdvanceAll(float deltaTime) {
    for (ClipPlayer* player : ActiveList<ClipPlayer>::All()) player->Advance(deltaTime);
}

void ClipPlayer::Advance(float deltaTime) {
    float totalWeight = 0;
    for (ClipState& state : states_) {
        if (!state.playing_) continue;
        state.time += deltaTime * state.speed;
        state.weight_ = Clamp01(state.weight_ + state.fadeRate_ * deltaTime);
        Blend(state);
        // Summed before a clip that ends is stopped, since stopping clears its weight while its
        // last pose is already in the joints.
        totalWeight += state.weight_;

        const bool playsOnce = state.wrapMode == WrapMode::Once || state.wrapMode == WrapMode::Default;
        const bool ranOut = playsOnce && (state.time >= state.Clip().length || state.time < 0);
        if (ranOut || (state.fadeRate_ < 0 && state.weight_ == 0)) state.Stop();
    }
    if (totalWeight > 0) ApplyBlend(totalWeight);
}

// A joint's rest pose is the one it has when a clip first names it.
void ClipPlayer::Bind(ClipState& state) {
    for (const JointTrack& track : state.Clip().tracks) {
        SceneObject* object = track.joint.empty() ? &Object() : Object().FindDescendant(track.joint);
        const auto known =
            std::find_if(joints_.begin(), joints_.end(), [&](const Joint& j) { return j.object == object; });
        // A new joint gets the index that the push below fills: with three joints known it is 3. A
        // track whose object is not found gets -1, which Blend skips.
        state.joints_.push_back(object ? static_cast<int>(known - joints_.begin()) : -1);
        if (object && known == joints_.end()) {
            joints_.push_back(
                {object, {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}, kEmptyBlend});
        }
    }
}

void ClipPlayer::Blend(ClipState& state) {
    const auto& tracks = state.Clip().tracks;
    if (state.joints_.size() != tracks.size()) Bind(state);
    const float progress = state.Progress();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (state.joints_[i] < 0) continue;
        Joint& joint = joints_[state.joints_[i]];
        Accumulate(joint.blend, tracks[i].Sample(progress), state.weight_);
        joint.weight += state.weight_;
    }
}

// Covers every bound joint, so one that only a stopped clip moved returns to rest while another
// plays. An offset of 4 at weight 0.75, with 0.25 from a clip lacking that track, comes to 3
// beyond rest.
void ClipPlayer::ApplyBlend(float totalWeight) {
    for (Joint& joint : joints_) {
        // A clip without a track for this joint holds it at rest.
        Accumulate(joint.blend, {}, totalWeight - joint.weight);
        if (SceneObject* object = joint.object) {
            object->SetLocalPosition(joint.rest.offset + joint.blend.offset / totalWeight);
            // Normalizing stands in for dividing by the total weight, as only the direction of the
            // summed quaternion matters.
            object->SetLocalRotation(joint.rest.rotation * glm::normalize(joint.blend.rotation));
            object->SetLocalScale(joint.rest.scale * joint.blend.scale / totalWeight);
        }
        joint.blend = kEmptyBlend;
        joint.weight = 0;
    }
}

}  // namespace tandril
