/*
 * Turns the editor's movement keys into a per-frame offset, a lane step and a duplicate request,
 * and keeps no state.
 */
#include "editor/objects/nudging.h"

#include "editor/settings.h"
#include "editor/utility.h"

namespace tandril::nudging {

using namespace REUtility;

Vec3 Movement(float dt) {
    // Command/Control with D asks for a duplicate, so that chord must not also push the object
    // right.
    const bool right = ShortcutHeld(Key::D) && !CommandControlHeld();
    return dt * Vec3(static_cast<float>(right - ShortcutHeld(Key::A)) * RESettings::ObjectMoveSpeedX,
                     ShortcutAxis(Key::F, Key::R) * RESettings::ObjectMoveSpeedY,
                     ShortcutAxis(Key::S, Key::W) * RESettings::ObjectMoveSpeedZ);
}

Vec3 AfterLaneKeys(Vec3 position) {
    // From x > 0 the left key stops at 0; from 0 it goes to -LaneWidth, and there it stays.
    if (ShortcutDown(Key::LeftBracket)) position.x = position.x > 0 ? 0 : -RESettings::LaneWidth;
    if (ShortcutDown(Key::RightBracket)) position.x = position.x < 0 ? 0 : RESettings::LaneWidth;
    return position;
}

bool DuplicateAsked() {
    return ShortcutDown(Key::D) && CommandControlHeld();
}

}  // namespace tandril::nudging
