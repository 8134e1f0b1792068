/*
 * Each component acts once, on its object's first frame, and does nothing if the object lacks a
 * `ClipPlayer`.
 */
#include "player/animation/scene_animations.h"

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace tandril {

void PickRandomAnimation::OnFirstFrame() {
    auto* player = Object().Get<ClipPlayer>();
    // An empty list leaves the player as it is.
    if (player && !Animations.empty()) player->Play(Animations[Random::Range(0, static_cast<int>(Animations.size()))]);
}

void SlowAnimation::OnFirstFrame() {
    auto* player = Object().Get<ClipPlayer>();
    if (player && player->DefaultClip()) player->SetSpeed(player->DefaultClip()->name, Speed);
}

}  // namespace tandril
