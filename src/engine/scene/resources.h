#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/template.h"

/// What is packaged with the game, found by a path without extension such as "JSON/LevelData/ServerData_Tiles". An
/// unknown path gives nothing. Textures and sounds have their own loaders, built on FindFile.
namespace tandril::Resources {

/// share/tandril-run beside the folder of the running program.
const std::filesystem::path& Folder();
/// The first of path + extension (such as ".png") that exists.
std::optional<std::filesystem::path> FindFile(std::string_view path,
                                              std::initializer_list<std::string_view> extensions);
/// A .json or .txt document, or a file named with its extension.
std::optional<std::string> LoadText(std::string_view path);

void RegisterTemplate(std::string path, TemplatePtr source);
TemplatePtr LoadTemplate(std::string_view path);

}  // namespace tandril::Resources
