#pragma once

#include <map>
#include <string>

#include "editor/server/level_store.h"

namespace tandril {

using FormFields = std::multimap<std::string, std::string>;

/// Carries out one request whose token has been checked, and returns the answer's text. It never throws.
std::string AnswerLevelRequest(LevelStore& store, const FormFields& fields);
/// An answer that holds nothing but a status.
std::string StatusAnswer(LevelStore::Status status);

}  // namespace tandril
