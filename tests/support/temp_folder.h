/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with its
 * contents.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tandril {

/// A new, empty folder that goes away with this object.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the X's, so it needs a string it can change.
        std::string pattern = std::filesystem::temp_directory_path() / "tandril-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // A copy's destructor would remove the folder while the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tandril
