/*
 * Plays the forward sound on enabling and the back sound on disabling, each behind its own switch.
 */
#include "menus/widgets/sound_on_activate.h"

#include "track/audio/game_audio.h"

namespace tandril {

void PlayerSoundOnActivate::OnEnabled() {
    if (EnableSound) GameAudioController::PlayMenuForward();
}

void PlayerSoundOnActivate::OnDisabled() {
    if (DisableSound) GameAudioController::PlayMenuBack();
}

}  // namespace tandril
