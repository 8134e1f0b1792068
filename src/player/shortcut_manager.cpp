/*
 * Tests the key of every listed shortcut each frame and runs those that match, so entries sharing
 * a key all run, in list order. Invincibility is flipped, so running it again undoes it.
 */
#include "player/shortcut_manager.h"

#include "engine/scene/time.h"
#include "player/game_player.h"
#include "track/world/run_controller.h"

namespace tandril {

void ShortcutManager::Shortcuts::RunShortcut() const {
    switch (type) {
        case ShortcutType::TimeScale: Time::SetScale(TimeScaleAmount); break;
        case ShortcutType::Invincibility: csDrossel::Instance->IsInvincible = !csDrossel::Instance->IsInvincible; break;
        case ShortcutType::InstaDeath: csDrossel::Instance->m_GamePlayer->KillPlayer(false); break;
    }
}

void ShortcutManager::OnFrame() {
    for (const Shortcuts& shortcut : shortcuts) {
        if (Input::KeyDown(shortcut.keyCode)) shortcut.RunShortcut();
    }
}

}  // namespace tandril
