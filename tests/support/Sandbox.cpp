/*
 * Gives the process-wide engine a throwaway folder, a clock stopped at noon UTC on 1 June 2024 and
 * a fixed seed. The destructor deletes the folder only; the clock, the seed, the environment
 * variable and the browser hook stay as they were set. The helpers below ask the file system for
 * the writable folder, so they need a living sandbox.
 */
#include "support/Sandbox.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/files/FileSystem.h"
#include "engine/net/UrlOpener.h"

#include <cstdlib>
#include <stdexcept>

namespace support {
namespace {

namespace fs = std::filesystem;
using engine::FileSystem;
using namespace std::chrono;

constexpr auto StartTime = sys_days(2024y / June / 1) + 12h;
constexpr std::uint32_t Seed = 1;

fs::path makeTemporaryFolder() {
    // mkdtemp writes the unique name over the six X characters, so this has to be a string that
    // can be changed in place.
    std::string path = fs::temp_directory_path() / "hollopikku-XXXXXX";
    if (!mkdtemp(path.data())) {
        throw std::runtime_error("Cannot make the folder " + path);
    }
    return path;
}

} // namespace

fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Sandbox::Sandbox() : folder_(makeTemporaryFolder()) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FileSystem::instance().setWritableFolder(folder_.string());
    useGameAssets();
    engine::Clock::freezeAt(StartTime);
    engine::Random::seed(Seed);
    engine::setBrowser([](const std::string&) { return true; });
}

Sandbox::~Sandbox() {
    // With an error code, a removal that fails does not throw out of the destructor, which would
    // end the process.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void useGameAssets() {
    FileSystem::instance().setAssetRoot((buildFolder() / "assets").string());
}

void useTestAssets() {
    FileSystem& files = FileSystem::instance();
    files.setAssetRoot((buildFolder() / "test-assets").string());
    files.addSearchPath("Resources-gen");
    for (const char* folder : {"", "images", "levels", "particles", "skeletal-animation"}) {
        files.addSearchPath(std::string("Resources-main/") + folder);
    }
    files.addSearchPath(files.writableFolder());
    files.addResolutionFolder("hd");
}

std::string writeFile(std::string_view name, std::string_view content) {
    // The name must be relative: joining an absolute path would drop the writable folder.
    const fs::path path = fs::path(FileSystem::instance().writableFolder()) / name;
    fs::create_directories(path.parent_path());
    FileSystem::write(path, content);
    return path;
}

} // namespace support
