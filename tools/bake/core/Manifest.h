#pragma once

#include "core/Files.h"

#include <map>

namespace bake {

/// What a source was last baked from, and into which files.
struct Record {
    std::string fingerprint;
    std::vector<Path> products;
};

/// The records by source. It is kept in the output folder.
using Manifest = std::map<Path, Record>;

/// Empty when there has been no bake yet.
Manifest loadManifest(const Path& output);
void saveManifest(const Path& output, const Manifest& manifest);

} // namespace bake
