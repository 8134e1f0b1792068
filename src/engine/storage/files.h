#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Whole-file reading and writing, and the folder in which the game keeps what it saves. Contents are plain bytes held
// in a std::string.
namespace tandril::Files {

// Throws while no folder is set, so that nothing is ever saved into the working directory by accident.
const std::filesystem::path& DataFolder();
bool HasDataFolder();
void SetDataFolder(std::filesystem::path folder);
// $XDG_DATA_HOME/tandril-run.
std::filesystem::path DefaultDataFolder();
// $XDG_CONFIG_HOME/tandril-run.
std::filesystem::path ConfigFolder();

// Nothing when the file is missing or cannot be read. Only an ordinary file is read: a folder, a pipe or a device in
// its place cannot be.
std::optional<std::string> Read(const std::filesystem::path& path);
// The same, with the reason when there is nothing: `no_such_file_or_directory` for a missing file, or why it could
// not be read (no permission, an I/O error, `is_a_directory` for a folder in its place, `invalid_argument` for
// anything else that is not an ordinary file). Clear when the file was read.
std::optional<std::string> Read(const std::filesystem::path& path, std::error_code& error);

// The writers make missing folders and throw std::system_error on failure. Writes beside the file, syncs and renames:
// whatever happens, the file holds either all the old or all the new bytes.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
// Writes a file where nothing stands yet, in place, and syncs it; a power cut may leave it short. Answers false, and
// writes nothing, when anything stands at the path, a link to nothing too. A failed write leaves nothing behind.
bool WriteNew(const std::filesystem::path& path, std::string_view bytes);
void Append(const std::filesystem::path& path, std::string_view bytes);

// Turns any text into one harmless file name. Letters, digits, '-' and '_' stay; different texts give different names.
std::string SafeName(std::string_view text);

// Claims a folder for this process for as long as the object lives. Throws when another process holds it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace tandril::Files
