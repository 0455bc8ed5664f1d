#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the assets, and writes into the player's folder. Safe on any thread.
///
/// A name "a/b.png" is looked for in the asset root and then in each search path in turn; within
/// each, first as "a/<resolution folder>/b.png" for every resolution folder, then as it stands.
/// An absolute name is taken as it is.
class FileSystem {
public:
    static FileSystem& instance();

    /// The folder of the baked assets. Setting it forgets the search paths and resolution folders.
    void setAssetRoot(std::string_view folder);

    /// Appends a folder, absolute or relative to the asset root.
    void addSearchPath(std::string_view folder);
    void addResolutionFolder(std::string_view folder);

    /// The normalised full path, the same for every name that reaches the same file; empty when
    /// there is no such file.
    std::string resolve(std::string_view name) const;
    bool exists(std::string_view name) const { return !resolve(name).empty(); }

    /// The bytes of the file. A missing, unreadable or absurdly large file gives one log line that
    /// names it, and nothing.
    std::optional<std::string> read(std::string_view name) const;

    /// Creates the folder when it is missing; false, with a log line, when it cannot be written to.
    bool setWritableFolder(std::string_view folder);

    /// A full path that ends in a slash; empty until it is set.
    std::string writableFolder() const;

    /// Replaces the file at the full path in one step: after a crash or a failure it holds either
    /// the old bytes or the new ones. A failure is logged.
    static bool write(const std::string& path, std::string_view bytes);

    /// Renames a damaged file to "<path>.damaged", or "<path>.damaged-2" and so on when that is
    /// taken, so that it can still be rescued. The outcome is logged.
    static bool setAside(const std::string& path);

private:
    FileSystem() = default;

    std::string search(std::string_view name) const;

    mutable std::mutex mutex_;
    std::string assetRoot_ = ".";
    std::vector<std::string> searchPaths_{""};
    std::vector<std::string> resolutionFolders_;
    std::string writableFolder_;
    /// Holds only names that were found: a missing file may still be written.
    mutable std::map<std::string, std::string, std::less<>> resolved_;
};

} // namespace engine
