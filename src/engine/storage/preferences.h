#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tandril {

template <typename... Args>
class Event;

// The key-value store of integers, floats and texts that outlives a launch. `Services` opens it on the data folder;
// until then it lives in memory alone, which is all that most tests need.
namespace Preferences {

// A key that is absent, or holds a value of another type, reads as the default.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the store to its file, then to its last good copy. A failure to write the file is logged, leaves the previous
// file whole and returns false; the next flush tries again. A failure to write the copy alone is logged once and still
// counts as saved. While the file is held back (see `Open`) nothing is written and the answer is false. A flush called
// by a `BeforeFlush` listener writes nothing itself, since the flush under way writes what the listener stored; it
// answers false while the file is held back, and true otherwise.
bool Flush();

// Raised at the start of every flush, so that whoever keeps counters in memory can store them with the rest.
Event<>& BeforeFlush();

// Tells every later `Open` which keys are the game's own. A file that holds keys, none of them the game's, is not its
// save but damaged. Until it is called, every key counts as the game's.
void RecogniseKeys(std::function<bool(std::string_view key)> isOwnKey);

// Replaces the store by the one kept in `folder`. A damaged file is set aside, beside it under its name and ".damaged",
// and the last good copy used; when the copy is damaged too, it is set aside the same way and the store starts empty.
// A set-aside never replaces an earlier one: when anything stands at that name, it goes to the first free of
// ".damaged.2", ".damaged.3" and so on, unless a plain file before it (not a link) holds the same bytes already, which
// then stands for it; so the same damage found again by a later launch is not set aside a second time, while the
// set-asides are left as they were. An empty file beside a copy that holds values, or a damaged one, is damaged too. A
// file that cannot be read at all (no permission, an I/O error, a folder, a pipe or a link to nothing in its place) is
// not damaged, nor missing: it and its copy are held back, left exactly as they are and never written until the next
// `Open`, and so is a damaged file that could not be set aside, or whose copy cannot be read. The values then come from
// the last good copy when it can be read.
void Open(const std::filesystem::path& folder);
// Forgets the file and every value, without flushing.
void Close();

// What went wrong between the store and its file, for the player to be told.
struct Trouble {
    enum class Kind {
        kUnreadable,            // the file could not be read, and it and its copy are held back
        kLastGoodUnreadable,    // the file is damaged and set aside, and its last good copy could not be read; both are
                                // held back
        kNotSetAside,           // the file is damaged and could not be set aside, so it is held back
        kUnwritable,            // a flush failed, and no flush has written the file since
        kBothDamaged,           // the file and its last good copy are damaged and set aside; the store started empty
        kDamagedWithoutCopy,    // the file is damaged and set aside, and has no last good copy; the store started empty
        kDamagedWithEmptyCopy,  // the file is damaged and set aside, and its last good copy holds no values; the store
                                // started empty
    };
    Kind kind;
    std::error_code cause;
};
// The first trouble since `Open`, handed out once: after that, nothing until the next `Open`. A failed flush that a
// later flush made good before it was handed out is dropped, and the next failure takes its place.
std::optional<Trouble> TakeTrouble();

}  // namespace Preferences
}  // namespace tandril
