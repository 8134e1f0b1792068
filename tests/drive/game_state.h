#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tandril {

/// The class names of the screens that are showing.
std::vector<std::string> ShowingScreens();
bool IsScreenShowing(std::string_view className);

/// What a script can see of the game, as one line of JSON.
std::string DescribeGame();

/// Compares a member of that description, such as "Coins", "hero.2" or "labels.Score", with a value. The operators are
/// ==, !=, <, <=, > and >=, and "has" and "lacks" for a list, an object's keys or a text. Throws when it is false.
void ExpectState(std::string_view key, std::string_view comparison, std::string_view value);

}  // namespace tandril
