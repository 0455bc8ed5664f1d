#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The bake reports a fault by throwing a `std::exception` whose text is meant for the artist.
namespace bake {

using Path = std::filesystem::path;

[[noreturn]] void fail(const std::string& reason);

std::string readFile(const Path& path);

/// Makes the folders on the way, and replaces the file in one step.
void writeFile(const Path& path, std::string_view content);

/// The files below a folder whose names end in `suffix`, sorted; none if there is no such folder.
std::vector<Path> findFiles(const Path& folder, std::string_view suffix);

} // namespace bake
