/*
 * Finds packaged files in a folder derived from the running program's own path, and keeps a
 * registry of templates by name. Text is read from disk on each call, whereas templates stay in
 * memory once registered.
 */
#include "engine/scene/resources.h"

#include <fstream>
#include <map>
#include <sstream>

namespace tandril::Resources {
namespace {

std::map<std::string, TemplatePtr, std::less<>>& Templates() {
    // Created on first use, so other static initializers can already register. std::less<> allows
    // lookup by string_view without building a string.
    static std::map<std::string, TemplatePtr, std::less<>> templates;
    return templates;
}

}  // namespace

const std::filesystem::path& Folder() {
    // For example, /opt/x/bin/game gives /opt/x/share/tandril-run. Worked out once.
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tandril-run";
    return folder;
}

std::optional<std::filesystem::path> FindFile(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) {
    for (const std::string_view extension : extensions) {
        std::filesystem::path file = Folder() / path;
        // Appends even if the name has a dot, where replace_extension would cut: "a.b" becomes
        // "a.b.png".
        file += extension;
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    const auto file = FindFile(path, {".json", ".txt", ""});
    if (!file) return std::nullopt;
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

void RegisterTemplate(std::string path, TemplatePtr source) {
    // Registering a path again replaces its earlier template.
    Templates()[std::move(path)] = std::move(source);
}

TemplatePtr LoadTemplate(std::string_view path) {
    const auto found = Templates().find(path);
    return found == Templates().end() ? nullptr : found->second;
}

}  // namespace tandril::Resources
