/*
 * Reads the SVG files of a folder and maps each id to the files that define it. An id defined
 * twice fails only when it is looked up, and a file that throws is noted as an error while the
 * rest still load.
 */
#include "picture/SvgLibrary.h"

namespace bake {

SvgLibrary::SvgLibrary(const Path& folder) {
    for (const Path& path : findFiles(folder, ".svg")) {
        try {
            // A list does not move its elements, so the pointers kept below stay valid as it
            // grows.
            const SvgFile& file = files_.emplace_back(path);
            for (const auto& [id, element] : file.elementsById()) {
                filesById_[id].push_back(&file);
            }
        } catch (const std::exception& error) {
            errors_.push_back(path.string() + ": " + error.what());
        }
    }
}

pugi::xml_node SvgLibrary::find(const std::string& id) const {
    const auto found = filesById_.find(id);
    if (found == filesById_.end()) {
        return {};
    }
    const std::vector<const SvgFile*>& files = found->second;
    if (files.size() > 1) {
        fail("#" + id + " is defined in both " + files[0]->path().string() + " and " +
             files[1]->path().string());
    }
    return files[0]->find(id);
}

} // namespace bake
