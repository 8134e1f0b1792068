/*
 * Reads and writes whole files through POSIX descriptors and remembers one data folder, which must
 * be set before it is asked for. Reading reports failure with an error code, while the writers
 * throw through Fail, which takes its cause from errno and so has to run straight after the call
 * that failed. Writers first make the missing folders, and those that sync their file then sync
 * its folder as well.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandril::Files {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

[[noreturn]] void Fail(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
}

// An open file, closed with the object.
class Descriptor {
public:
    // 0666 counts only when the flags create a file, and the umask narrows it. A failed open
    // leaves -1 here and its reason in errno.
    Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }
    int Release() { return std::exchange(number_, -1); }

    // One write may take fewer bytes than offered: of 10 bytes with 4 taken, the loop offers the
    // last 6. An interrupted call is repeated; on false, errno still tells why.
    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int number_;
};

// Made absolute first, because a bare "a.txt" has an empty parent, which could not be created.
fs::path MakeFolderOf(const fs::path& path) {
    fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    return folder;
}

// An empty variable counts as unset. With HOME at /home/u and no XDG_DATA_HOME, the data folder is
// /home/u/.local/share/tandril-run.
fs::path UserFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && *chosen) return fs::path(chosen) / "tandril-run";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "tandril-run";
}

}  // namespace

const fs::path& DataFolder() {
    if (!HasDataFolder()) throw std::logic_error("There is no data folder. Was Services::Start called?");
    return dataFolder;
}

bool HasDataFolder() {
    return !dataFolder.empty();
}
void SetDataFolder(fs::path folder) {
    dataFolder = std::move(folder);
}
fs::path DefaultDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}
fs::path ConfigFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

std::optional<std::string> Read(const fs::path& path) {
    std::error_code unused;
    return Read(path, unused);
}

std::optional<std::string> Read(const fs::path& path, std::error_code& error) {
    error.clear();
    // Without waiting: opening a pipe would wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    // A pipe may never end, nor a device such as /dev/zero.
    struct stat status {};
    // Asks the open descriptor rather than the path, so the answer is about the very file that
    // will be read.
    if (fstat(file.Number(), &status) != 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
        return std::nullopt;
    }
    fcntl(file.Number(), F_SETFL, fcntl(file.Number(), F_GETFL) & ~O_NONBLOCK);
    std::string bytes;
    char block[16384];
    // Zero is the end of the file; -1 counts as true and is sorted out inside, where an
    // interruption just tries again. An empty file gives an empty string, not nothing.
    while (const ssize_t count = read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) {
            error.assign(errno, std::generic_category());
            return std::nullopt;
        }
        if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
}

namespace {

// Removes what a failed write left at `written`, and throws for `path` with the cause of the failure.
[[noreturn]] void FailAndRemove(const fs::path& path, const fs::path& written) {
    // unlink may overwrite errno, which Fail is about to read.
    const int cause = errno;
    unlink(written.c_str());
    errno = cause;
    Fail(path);
}

// A new name is safe from a power cut only once the folder is on the disk too.
void SyncFolder(const fs::path& folder) {
    if (const Descriptor directory(folder, O_RDONLY | O_DIRECTORY); directory.IsOpen()) fsync(directory.Number());
}

}  // namespace

void WriteAtomically(const fs::path& path, std::string_view bytes) {
    const fs::path folder = MakeFolderOf(path);
    // In the same folder, because rename cannot cross file systems. A leftover from a killed run
    // is truncated and used again.
    const fs::path beside = fs::path(path) += ".tmp";
    const Descriptor file(beside, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) Fail(path);
    // The order matters: renaming before the sync could leave the name on bytes that never reached
    // the disk.
    if (!file.WriteAll(bytes) || fsync(file.Number()) != 0 || rename(beside.c_str(), path.c_str()) != 0) {
        FailAndRemove(path, beside);
    }
    SyncFolder(folder);
}

bool WriteNew(const fs::path& path, std::string_view bytes) {
    const fs::path folder = MakeFolderOf(path);
    // Exclusive: it fails at whatever stands there, and follows no link.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen() && errno == EEXIST) return false;
    if (!file.IsOpen()) Fail(path);
    if (!file.WriteAll(bytes) || fsync(file.Number()) != 0) FailAndRemove(path, path);
    SyncFolder(folder);
    return true;
}

void Append(const fs::path& path, std::string_view bytes) {
    MakeFolderOf(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen() || !file.WriteAll(bytes)) Fail(path);
}

// Escapes byte by byte, '%' included, which keeps names apart: "a/" gives "a%2F", while "a%2F"
// gives "a%252F". Dots are escaped too, so ".." becomes "%2E%2E". Empty text gives an empty name.
std::string SafeName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '_') {
            name += c;
        } else {
            name += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return name;
}

FolderLock::FolderLock(const fs::path& folder) {
    // The system lets go of such a lock when the process ends, however it ends.
    Descriptor file(folder, O_RDONLY | O_DIRECTORY);
    if (!file.IsOpen()) Fail(folder);
    if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("Another copy of the game is already using " + folder.string());
    }
    // Released only now, so that a throw above still closes the file. The lock needs this
    // descriptor to stay open.
    descriptor_ = file.Release();
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace tandril::Files
