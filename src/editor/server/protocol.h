#pragma once

#include <cstddef>

/// The words that the level server and its client share. A request is a form, and its answer is {"fR": {"m": status}}.
namespace tandril::level_protocol {

inline constexpr const char* kPath = "/tandril/api";
inline constexpr const char* kTokenKey = "token";

inline constexpr const char* kFunctionField = "_f";
inline constexpr const char* kAdd = "level/add";
inline constexpr const char* kDelete = "level/delete";
inline constexpr const char* kRename = "level/rename";
inline constexpr const char* kLoadAll = "level/loadAll";

inline constexpr const char* kNameField = "n";
inline constexpr const char* kOldNameField = "o";
inline constexpr const char* kDataField = "d";
/// "1" for a tile, "0" for a segment.
inline constexpr const char* kIsTileField = "t";

inline constexpr std::size_t kMaxNameBytes = 200;

inline constexpr const char* kResult = "fR";
inline constexpr const char* kStatusMember = "m";
/// In the answer to kLoadAll, each an object from a record's name to its text.
inline constexpr const char* kTilesMember = "t";
inline constexpr const char* kSegmentsMember = "s";

}  // namespace tandril::level_protocol
