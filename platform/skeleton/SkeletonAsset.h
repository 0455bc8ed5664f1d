#pragma once

#include "skeleton/data/SkeletonData.h"

#include <memory>

namespace engine::skeleton {

inline constexpr std::string_view LogTag = "skeleton";

struct AtlasRegion {
    Index page = 0;
    Rect pixels; ///< On the page, from its top left.
    Rect box;    ///< In points from the pivot.
};

/// A skeleton joined with its atlas, shared by all nodes that show it. It holds no textures, so
/// that the game can evict them.
struct SkeletonAsset {
    /// Cached under the files' full paths. A missing or damaged file gives one log line and null.
    /// Engine thread only.
    static std::shared_ptr<const SkeletonAsset> load(std::string_view skeletonFile,
                                                     std::string_view atlasFile);

    std::string path;
    SkeletonData data;
    std::vector<std::string> pagePaths;
    std::vector<std::vector<AtlasRegion>> regionsBySkin;
};

} // namespace engine::skeleton
