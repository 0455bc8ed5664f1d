/*
 * Keeps sprite frames in step with the cached texture they belong to. addTexture registers the
 * frames and remembers the name in added_; removeTexture undoes both, so the same name can be
 * added again later.
 */
#include "utils/ResourceUtils.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {

engine::Texture* cachedTexture(const std::string& name) {
    return TextureCache::instance().find(name + ".pvr.ccz");
}

} // namespace

ResourceUtils* ResourceUtils::getInstance() {
    static ResourceUtils utils;
    return &utils;
}

void ResourceUtils::addTexture(const std::string& name) {
    engine::Texture* texture = cachedTexture(name);
    ENGINE_ASSERT(texture);
    if (added_.insert(name).second) {
        SpriteFrameCache::instance().addFramesFromFile(name + ".plist", texture);
    }
}

void ResourceUtils::removeTexture(const std::string& name) {
    if (const engine::Texture* texture = cachedTexture(name)) {
        // The frames are identified by their texture, so they go first, while it is still in the
        // cache.
        SpriteFrameCache::instance().removeFramesOf(texture);
        TextureCache::instance().remove(texture);
        added_.erase(name);
    }
}
