/*
 * Finds assets by name, reads whole files into memory and replaces files on disk in one step. A
 * read passes through resolve, which remembers the paths it found, to search, which walks the
 * search paths and resolution folders. The folder settings and the remembered paths are shared
 * between threads under one mutex; write and setAside touch none of them and work on the path they
 * are given.
 */
#include "engine/files/FileSystem.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* LogTag = "files";
constexpr std::uintmax_t MaxFileSize = 256 * 1024 * 1024;

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string fullPath(const fs::path& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

// Reads errno, so call it before anything else can overwrite the code of the failed call.
void logSystemError(const std::string& what) {
    const std::string reason = std::generic_category().message(errno);
    log::error(LogTag, what + ": " + reason);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take only a part: if it writes 4 of 10 bytes, the next round starts at
        // the fifth with 6 left. An interrupting signal only means another try.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        return false;
    }
    // The bytes must reach the disk before write renames the draft, or a power cut could leave the
    // final name on incomplete content.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

/// Makes a rename within the folder survive a power cut.
void syncFolder(const fs::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file >= 0) {
        ::fsync(file);
        ::close(file);
    }
}

} // namespace

FileSystem& FileSystem::instance() {
    // Never destroyed: other threads may still read files while the process ends.
    static auto* const fileSystem = new FileSystem;
    return *fileSystem;
}

void FileSystem::setAssetRoot(std::string_view folder) {
    const std::scoped_lock lock(mutex_);
    assetRoot_ = fullPath(folder);
    searchPaths_ = {""};
    resolutionFolders_.clear();
    resolved_.clear();
}

void FileSystem::addSearchPath(std::string_view folder) {
    const std::scoped_lock lock(mutex_);
    // The remembered paths can stay: the new folder is searched last, so it cannot change where an
    // already found name leads.
    searchPaths_.emplace_back(folder);
}

void FileSystem::addResolutionFolder(std::string_view folder) {
    const std::scoped_lock lock(mutex_);
    resolutionFolders_.emplace_back(folder);
    // Variants go before the plain file, so a name remembered as the plain file may now lead to
    // one in the new folder.
    resolved_.clear();
}

std::string FileSystem::resolve(std::string_view name) const {
    if (name.starts_with('/')) {
        return isFile(name) ? fullPath(name) : std::string();
    }
    // Held through search, which reads the members without locking. The mutex is not recursive, so
    // search must not call resolve.
    const std::scoped_lock lock(mutex_);
    if (const auto known = resolved_.find(name); known != resolved_.end()) {
        return known->second;
    }
    std::string path = search(name);
    if (!path.empty()) {
        resolved_.emplace(name, path);
    }
    return path;
}

std::string FileSystem::search(std::string_view name) const {
    for (const std::string& searchPath : searchPaths_) {
        // An absolute search path replaces the asset root here, because the path operator drops
        // everything before an absolute part.
        const fs::path plain = fs::path(assetRoot_) / searchPath / name;
        for (const std::string& resolution : resolutionFolders_) {
            const fs::path variant = plain.parent_path() / resolution / plain.filename();
            if (isFile(variant)) {
                return fullPath(variant);
            }
        }
        if (isFile(plain)) {
            return fullPath(plain);
        }
    }
    return {};
}

std::optional<std::string> FileSystem::read(std::string_view name) const {
    const auto fail = [name](const char* reason) {
        log::error(LogTag, "Cannot read " + std::string(name) + ": " + reason);
        return std::nullopt;
    };

    const std::string path = resolve(name);
    std::error_code error;
    // A missing file needs no check of its own: resolve returns an empty path, and asking for its
    // size fails.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return fail("no such file");
    }
    if (size > MaxFileSize) {
        return fail("the file is too large");
    }
    std::string bytes(size, '\0');
    // A file that has shrunk since its size was taken comes up short and counts as unreadable. An
    // empty file gives an empty string, not a failure.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return fail("the file is unreadable");
    }
    return bytes;
}

bool FileSystem::setWritableFolder(std::string_view folder) {
    const std::string path = fullPath(fs::path(folder) / "");
    std::error_code ignored;
    fs::create_directories(path, ignored);
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        logSystemError("Cannot write to " + path);
        return false;
    }
    const std::scoped_lock lock(mutex_);
    writableFolder_ = path;
    return true;
}

std::string FileSystem::writableFolder() const {
    const std::scoped_lock lock(mutex_);
    return writableFolder_;
}

bool FileSystem::write(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    // The draft lies beside the target, hence on the same file system, where a rename replaces the
    // old file in one step.
    if (!writeAndSync(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Logged before the draft is unlinked, since unlink may change errno.
        logSystemError("Cannot write " + path);
        ::unlink(draft.c_str());
        return false;
    }
    syncFolder(fs::path(path).parent_path());
    return true;
}

bool FileSystem::setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code ignored;
    // A rename replaces whatever has the new name, so a free one is sought first to keep files set
    // aside earlier.
    for (int number = 2; fs::exists(aside, ignored); ++number) {
        aside = path + ".damaged-" + std::to_string(number);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        logSystemError("Cannot set aside the damaged " + path);
        return false;
    }
    log::warning(LogTag, path + " is damaged and was kept as " + aside);
    return true;
}

} // namespace engine
