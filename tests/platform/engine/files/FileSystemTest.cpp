/*
 * Checks how names are resolved to files across search paths and resolution folders, and that a
 * failed write leaves the previous content in place. Files are created in the writable folder,
 * which the first test also makes the asset root so that lookups find them.
 */
#include "engine/files/FileSystem.h"

#include "support/CapturedLog.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

using engine::FileSystem;
using support::capturedLog;
using support::writeFile;

TEST(FileSystem, SearchPathsRankAboveResolutionFolders) {
    FileSystem& files = FileSystem::instance();
    files.setAssetRoot(files.writableFolder());
    files.addSearchPath("first");
    files.addSearchPath("first/levels");
    files.addSearchPath("second");
    files.addResolutionFolder("hd");
    const std::string plain = writeFile("first/a.png", "");
    writeFile("second/hd/a.png", "");
    writeFile("first/levels/b.png", "");
    const std::string sharp = writeFile("first/levels/hd/b.png", "");

    // The plain file in the first search path wins over the "hd" one in the second: search path
    // order is decided before resolution.
    EXPECT_EQ(files.resolve("a.png"), plain);
    for (const char* name : {"b.png", "levels/b.png", "levels/hd/b.png", "./levels//hd/b.png"}) {
        EXPECT_EQ(files.resolve(name), sharp) << name;
    }
    EXPECT_EQ(files.resolve("levels"), "");

    // This lookup fails on purpose before the file exists; a remembered miss would break the read
    // below.
    EXPECT_FALSE(files.exists("late.txt"));
    writeFile("second/late.txt", std::string("a\0b", 3));
    EXPECT_EQ(files.read("late.txt"), std::string("a\0b", 3));
}

TEST(FileSystem, AFullDiskLeavesTheOldFileWhole) {
    const std::string path = writeFile("saved", "old");

    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Just the soft limit drops to 10 bytes; the hard limit stays, so the old value can be
    // restored.
    const rlimit full{10, normal.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = FileSystem::write(path, std::string(100, 'x'));
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_FALSE(written);
    EXPECT_EQ(capturedLog().take(path), 1);
    EXPECT_EQ(FileSystem::instance().read(path), "old");
}

} // namespace
