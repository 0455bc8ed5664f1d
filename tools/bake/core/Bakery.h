#pragma once

#include "core/Files.h"

namespace bake {

struct Report {
    std::vector<Path> baked;         ///< The sources that had changed, relative to their root.
    std::vector<std::string> errors; ///< Each begins with its source file.
};

/// Brings the output folder up to date with the sources. A faulty source keeps its old products
/// and stops no other.
Report bakeAll(const Path& sourceRoot, const Path& output);

} // namespace bake
