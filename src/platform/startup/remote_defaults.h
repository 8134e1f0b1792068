#pragma once

namespace tandril {

// A run that takes longer than this to reach its next cell shows the player nothing new for so long that it is not
// played but waited out; the slowest start that the game ships with takes under three seconds.
inline constexpr float kLongestTimeToNextCell = 10;
// The lowest run speed that remote tuning may set, in cells a second.
inline constexpr float kSlowestRunSpeed = 1 / kLongestTimeToNextCell;

// Registers the default of every remote-configuration key, and the rules that a remote value must keep to be used.
void RegisterRemoteDefaults();

}  // namespace tandril
