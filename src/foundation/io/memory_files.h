#pragma once

#include <string>
#include <string_view>

/// Text files that live in memory until the program ends; the editor hands its documents to a test run through them. A
/// path is only a key, compared exactly.
namespace tandril::Brevant::IO::BVFile {

void WriteAllText(std::string_view path, std::string contents);
/// Throws std::out_of_range for a path that was never written.
std::string ReadAllText(std::string_view path);
bool Exists(std::string_view path);

}  // namespace tandril::Brevant::IO::BVFile
