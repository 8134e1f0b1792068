#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

// Writes the store to its file. A failure is logged, leaves the previous file whole and returns false.
bool Flush();

// Raised at the start of every flush, so that whoever keeps counters in memory can store them with the rest.
Event<>& BeforeFlush();

// Replaces the store by the one kept in `folder`. A damaged file is set aside and the last good copy used.
void Open(const std::filesystem::path& folder);
// Forgets the file and every value, without flushing.
void Close();

}  // namespace Preferences
}  // namespace tandril
