#pragma once

#include <string>
#include <unordered_set>

/// Loads and unloads the frames of a texture archive: "<name>.pvr.ccz" with "<name>.plist".
class ResourceUtils {
public:
    static ResourceUtils* getInstance();

    /// Registers the frames, once. The texture should have been preloaded; when it was not, that is
    /// reported and it is loaded now.
    void addTexture(const std::string& name);

    /// Drops the frames and the texture from the caches; nothing happens when it is not cached.
    void removeTexture(const std::string& name);

private:
    std::unordered_set<std::string> added_;
};
