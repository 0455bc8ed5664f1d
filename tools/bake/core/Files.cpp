/*
 * Reads, writes and lists files for the rest of the bake, turning failures to open or write a file
 * into exceptions.
 */
#include "core/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        fail("cannot read " + path.string());
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void writeFile(const Path& path, std::string_view content) {
    // A bare file name has no parent path, so the path is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays within one folder and a failed write
    // leaves the old file whole.
    const Path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    // Closing flushes the buffer, so the check below also catches a disk that fills up at the last
    // moment.
    file.close();
    if (!file) {
        fail("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

std::vector<Path> findFiles(const Path& folder, std::string_view suffix) {
    std::vector<Path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().filename();
            if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory order is unspecified. Sorting keeps fingerprints stable and puts files of one
    // folder next to each other, which frameSetJobs relies on.
    std::ranges::sort(files);
    return files;
}

} // namespace bake
