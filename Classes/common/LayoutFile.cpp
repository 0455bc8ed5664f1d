/*
 * Starts each reading with its own library of common loaders, and derives the root's class name
 * from the path.
 */
#include "common/LayoutFile.h"

#include "common/UiLayoutUtils.h"

LayoutFile::LayoutFile(std::string path)
    : path_(std::move(path)), library_(UiLayoutUtils::newCommonLibrary()) {}

std::string LayoutFile::fileName() const {
    // "level-dialogs/LevelIntro" gives "LevelIntro"; a path without a slash is returned whole.
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}
