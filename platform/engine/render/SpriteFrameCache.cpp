/*
 * Loads frame lists into a map from names to frames. The texture of a list is either given or
 * loaded from the list's own folder, and the rectangles are checked against it. New frames gather
 * in a separate map that is merged only when the whole list has passed, so a bad entry halfway
 * through leaves the cache as it was.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

#include <cstdio>
#include <optional>

namespace engine {
namespace {

// The result is false so that a caller can log and fail in one statement.
bool reportMalformed(std::string_view source, const std::string& reason) {
    log::error("SpriteFrameCache", "Malformed frame list " + std::string(source) + ": " + reason);
    return false;
}

/// Reads "{{x,y},{w,h}}", which must lie within the texture.
std::optional<Rect> parseFrame(const std::string& text, const Texture& texture) {
    Rect rect;
    // The space in the format matches any amount of white space, even none, so the list may be
    // written with or without one after the middle comma.
    const int numbers = std::sscanf(text.c_str(), "{{%f,%f}, {%f,%f}}", &rect.origin.x,
                                    &rect.origin.y, &rect.size.width, &rect.size.height);
    const Rect whole{{}, texture.pixelSize()};
    // Both the origin and the far corner are tested. In a texture 256 wide, a frame at x 240 with
    // a width of 32 ends at 272 and is refused.
    if (numbers == 4 && rect.size.width > 0 && rect.size.height > 0 &&
        whole.contains(rect.origin) && whole.contains({rect.maxX(), rect.maxY()})) {
        return rect;
    }
    return std::nullopt;
}

Texture* loadTextureOf(const Value& frameList, std::string_view fileName) {
    const std::string name = frameList["metadata"]["textureFileName"].asString();
    if (name.empty()) {
        reportMalformed(fileName, "it names no texture");
        return nullptr;
    }
    const std::string path = FileSystem::instance().resolve(fileName);
    // For "a/b.plist" this keeps "a/". Without a slash rfind gives npos, which wraps to 0 when 1
    // is added, and the name stands alone.
    return TextureCache::instance().addImage(path.substr(0, path.rfind('/') + 1) + name);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never destroyed, like the texture cache.
    static auto* const cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addFramesFromFile(std::string_view fileName, Texture* texture) {
    const Value frameList = readPropertyList(fileName);
    if (frameList.isNone()) {
        return false;
    }
    if (!texture) {
        texture = loadTextureOf(frameList, fileName);
    }
    return texture && addFrames(frameList, *texture, fileName);
}

bool SpriteFrameCache::addFrames(const Value& frameList, Texture& texture,
                                 std::string_view source) {
    if (frameList["frames"].type() != Value::Type::Map) {
        return reportMalformed(source, "it has no frames");
    }
    decltype(frames_) added;
    for (const auto& [name, description] : frameList["frames"].asMap()) {
        const auto pixels = parseFrame(description["frame"].asString(), texture);
        if (!pixels) {
            return reportMalformed(source, name + " is no rectangle of the texture");
        }
        // Anything below 1 counts as 1, because the frame's size is divided by it.
        const int detail = std::max(description["detail"].asInt(), 1);
        added.emplace(name, SpriteFrame::create(&texture, *pixels, detail));
    }
    for (auto& [name, frame] : added) {
        // Only the cache's reference to an older frame is dropped; sprites that show it keep it.
        frames_.insert_or_assign(name, std::move(frame));
    }
    return true;
}

// The pointer is borrowed. A caller that needs the frame beyond its removal must hold a reference.
SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto entry = frames_.find(name);
    return entry == frames_.end() ? nullptr : entry->second.get();
}

void SpriteFrameCache::removeFramesOf(const Texture* texture) {
    std::erase_if(frames_, [=](const auto& entry) { return entry.second->texture() == texture; });
}

} // namespace engine
