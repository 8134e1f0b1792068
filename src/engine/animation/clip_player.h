#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace tandril {

/// How far one clip of a ClipPlayer has played. It lives as long as the player.
class ClipState {
public:
    float speed = 1;
    float time = 0;
    WrapMode wrapMode = WrapMode::Once;

    const AnimationClip& Clip() const { return *clip_; }
    const std::string& Name() const { return clip_->name; }

private:
    friend class ClipPlayer;

    float Progress() const;
    void Stop();

    AnimationClipPtr clip_;
    bool playing_ = false;
    float weight_ = 0;
    /// Weight gained each second; negative while fading out.
    float fadeRate_ = 0;
    /// For each track, its place in the player's joints; filled when first played.
    std::vector<int> joints_;
};

/// Plays and blends named clips on its object's descendants. Clips keep time whether or not anything is drawn, and a
/// name that it does not have plays nothing.
class ClipPlayer : public Component {
public:
    static constexpr float kDefaultFade = 0.3f;

    /// Starts the default clip whenever the player is enabled.
    bool playAutomatically = true;

    /// The first clip added is the default.
    ClipState& AddClip(AnimationClipPtr clip);
    const AnimationClip* DefaultClip() const { return states_.empty() ? nullptr : &states_.front().Clip(); }
    /// Null for an unknown name.
    ClipState* State(std::string_view name);
    std::deque<ClipState>& States() { return states_; }

    /// Stops the other clips. One that is already playing goes on from where it is. False for an unknown name.
    bool Play(std::string_view name);
    /// Fades this clip in and the others out; they count as playing until they have faded.
    void CrossFade(std::string_view name, float seconds = kDefaultFade);
    void Rewind(std::string_view name);
    void SetSpeed(std::string_view name, float speed);
    /// Stops and rewinds every clip, leaving the pose as it is.
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    void OnEnabled() override;
    void OnDisabled() override;

    /// For the host.
    static void AdvanceAll(float deltaTime);

private:
    struct Joint {
        Ref<SceneObject> object;
        JointPose rest;
        JointPose blend;
        float weight = 0;
    };

    void Advance(float deltaTime);
    void Bind(ClipState& state);
    void Blend(ClipState& state);
    void ApplyBlend(float totalWeight);

    std::deque<ClipState> states_;
    std::vector<Joint> joints_;
};

}  // namespace tandril
