#include "foundation/io/memory_files.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/host/application.h"

namespace tandril::Brevant::IO::BVFile {
namespace {

std::map<std::string, std::string, std::less<>> m_FakeFileIO;
// A test may start the program again in this process, which begins with none.
[[maybe_unused]] const bool forgottenAtReset = (Application::RestoreAtReset(m_FakeFileIO), true);

}  // namespace

void WriteAllText(std::string_view path, std::string contents) {
    m_FakeFileIO[std::string(path)] = std::move(contents);
}

std::string ReadAllText(std::string_view path) {
    const auto file = m_FakeFileIO.find(path);
    if (file == m_FakeFileIO.end()) throw std::out_of_range(fmt::format("BVFile: \"{}\" was never written", path));
    return file->second;
}

bool Exists(std::string_view path) {
    return m_FakeFileIO.contains(path);
}

}  // namespace tandril::Brevant::IO::BVFile
