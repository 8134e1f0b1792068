#pragma once

namespace tandril {

// What a runner, hero or rival, is doing. `Idle` is set only when a run is left from the pause menu.
enum class PlayerState { Dead, Running, Grinding, SuperBoost, Idle };

}  // namespace tandril
