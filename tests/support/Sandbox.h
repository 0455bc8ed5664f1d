#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// The folder of the running executable, where the library, the jar and the baked assets lie.
std::filesystem::path buildFolder();

/// Keeps a process away from the player's machine and makes it repeatable: a fresh writable folder
/// that goes with the sandbox, a stopped clock, a fixed seed, no sound card and no browser. Every
/// test runs in one; a tool makes its own before it touches the engine.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

private:
    std::filesystem::path folder_;
};

/// Finds files in build/assets, with no search paths until the game sets its own. A sandbox starts
/// out this way.
void useGameAssets();

/// Finds the files of build/test-assets by their bare names, and those of the writable folder.
void useTestAssets();

/// Writes a file, and any folders on its way, into the writable folder. Returns its full path.
std::string writeFile(std::string_view name, std::string_view content);

} // namespace support
