#pragma once

#include <string>

namespace tandril {

class Driver;

/// Does what a player would to get from whatever is showing into a run, pressing only what can be pressed now. Gives up
/// after `steps` tries and returns false, with what was showing in `showing`.
bool FindTheWayToARun(Driver& driver, int steps, std::string& showing);

}  // namespace tandril
