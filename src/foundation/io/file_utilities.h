#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/date_time.h"
#include "foundation/logging/file_logger.h"

namespace tandril {

class Texture;

/// Reading, writing and deleting real files. What is missing is logged and reported as false; a failure of the file
/// system itself is an exception.
namespace BVUtils::IOUtilities {

using Path = std::filesystem::path;
using Bytes = std::vector<std::byte>;

/// How a text becomes bytes. Ascii stores '?' for every other character; Utf16 is little-endian.
enum class Encoding { Ascii, Utf8, Utf16 };

inline constexpr std::string_view backString = "../";

bool DoesFileExist(const Path& path);
bool DoesDirectoryExist(const Path& path);
/// Extensions carry their dot and are compared exactly.
bool GetFirstFileWithExtensions(const Path& path, Path& correct, const std::vector<std::string>& extensions);
Path GoBackAFolder(const Path& path, int times);

bool GetDataAtPath(const Path& path, Bytes& bytes);
bool GetDataAtPath(const Path& path, std::string& text);
std::shared_ptr<Texture> GetTextureAtPath(const Path& path);

/// Without `overwrite`, an existing file is kept and the data goes to a numbered copy beside it.
bool CreateDataAtPath(Path path, std::span<const std::byte> bytes, bool overwrite);
bool CreateDataAtPath(const Path& path, std::string_view text, Encoding encoding, bool overwrite);
bool CreateDataAtPath(const Path& path, std::string_view text, bool overwrite);
/// Changes `path` to the first free one of "name - Copy (0).ext", "name - Copy (1).ext"..., unless it is free itself.
bool GenerateOverwritePath(Path& path);

/// Appends to one path may come from several threads.
bool AppendToFileAtPath(const Path& path, std::span<const std::byte> bytes, bool create);
bool AppendToFileAtPath(const Path& path, std::string_view text, Encoding encoding, bool create);
bool AppendToFileAtPath(const Path& path, std::string_view text, bool create);
bool AppendToLog(FileLogger::FileLoggerClassification classification, const Path& path, std::string_view data,
                 bool create);

bool DeleteDataAtPath(const Path& path);
/// Throws when the folder is not empty.
bool DeleteDirectoryAtPath(const Path& dir);
/// Age counts from a file's creation.
bool DeleteDataOlderThanTimeSpan(const Path& path, TimeSpan span);
/// Looks only at what is directly in `dir`, and keeps folders that are not empty.
void DeleteDirectoryDataOlderThanTimeSpan(const Path& dir, TimeSpan span, bool deleteDirectories);

}  // namespace BVUtils::IOUtilities
}  // namespace tandril
