#pragma once

namespace tandril {

// Registers the default of every remote-configuration key, and the rules that a remote value must keep to be used.
void RegisterRemoteDefaults();

}  // namespace tandril
