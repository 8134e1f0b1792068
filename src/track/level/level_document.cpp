#include "track/level/level_document.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/resources.h"
#include "engine/storage/json.h"
#include "foundation/io/memory_files.h"
#include "track/level/editor_statics.h"

namespace tandril {

namespace {

namespace BVFile = Brevant::IO::BVFile;

constexpr std::string_view kResourceFolder = "JSON/LevelData/";

std::optional<std::string> ReadText(const std::string& path) {
    if (!TestRun::IsInTestingMode) {
        return Resources::LoadText(path);
    }
    return BVFile::Exists(path) ? std::optional(BVFile::ReadAllText(path)) : std::nullopt;
}

}  // namespace

void LevelDocument::ForEachEntry(const std::function<void(const JsonNode&)>& read) const {
    const std::string path =
        TestRun::IsInTestingMode ? std::string(testRunFile) : fmt::format("{}{}", kResourceFolder, resourceName);
    std::string place = path;
    try {
        const auto text = ReadText(path);
        if (!text) {
            throw std::runtime_error("the document is missing");
        }
        const JsonNode root = JsonNode::Parse(*text);
        for (const JsonNode& entry : root[arrayKey]) {
            place = fmt::format("{}, {} \"{}\"", path, entryKind, entry["Name"].Text());
            read(entry);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace tandril
