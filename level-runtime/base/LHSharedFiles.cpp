/*
 * Reads property lists through a map, kept between calls, from resolved path to dictionary.
 */
#include "base/LHSharedFiles.h"

#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"

LHDictionary LHSharedFiles::read(std::string_view fileName) {
    static std::map<std::string, LHDictionary> filesByFullPath;

    // Different names that resolve to the same path share one entry.
    const std::string fullPath = engine::FileSystem::instance().resolve(fileName);
    if (const auto known = filesByFullPath.find(fullPath); known != filesByFullPath.end()) {
        return known->second;
    }
    const LHDictionary content = engine::readPropertyList(fileName);
    if (content.exists()) {
        filesByFullPath.emplace(fullPath, content);
    }
    return content;
}
