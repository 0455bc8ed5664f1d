/*
 * Keeps textures by resolved path, so that different names for one file share a texture. An image
 * is loaded either at once or in two steps: a worker thread decodes it into a bitmap and posts the
 * load's number to the scheduler, then complete makes the texture and calls back. The maps and
 * lists have no lock, so the workers touch neither them nor OpenGL. A number whose load has left
 * the list is ignored, which is how clear cancels loads.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/files/FileSystem.h"
#include "engine/render/Gpu.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Director.h"

#include <malloc.h>

#include <algorithm>
#include <future>

namespace engine {
namespace {

/// A name that reaches no file is its own key.
std::string keyFor(std::string_view name) {
    std::string path = FileSystem::instance().resolve(name);
    return path.empty() ? std::string(name) : path;
}

// All the work that can be done away from the engine thread.

std::optional<Bitmap> decodeBitmap(std::string_view data, bool withPixels) {
    // Measuring is enough without a device, where a texture only knows its size.
    auto bitmap = withPixels ? codec::decode(data) : codec::measure(data);
    if (bitmap && withPixels) {
        // Done here so that in asynchronous loads this work falls on the worker.
        bitmap->premultiply();
    }
    return bitmap;
}

std::optional<Bitmap> readBitmap(const std::string& fileName, bool withPixels) {
    const auto data = FileSystem::instance().read(fileName);
    if (!data) {
        return std::nullopt;
    }
    auto bitmap = decodeBitmap(*data, withPixels);
    if (!bitmap) {
        log::error("TextureCache", "Cannot decode the image " + fileName);
    }
    return bitmap;
}

bool needsPixels() {
    return Gpu::current() != nullptr;
}

} // namespace

struct TextureCache::Load {
    unsigned id;
    std::string key;
    Callback callback;
    /// Set when there was nothing to decode; it may leave the cache before the load completes.
    RefPtr<Texture> cached;
    // Not valid when cached is set. As it comes from std::async, destroying it waits for the
    // worker, so dropping a load can block.
    std::future<std::optional<Bitmap>> bitmap;
};

TextureCache::TextureCache() {
    // Left to itself the allocator raises this limit, and then keeps a decoded picture's worth of
    // memory for every thread that has ever loaded one.
    constexpr int GiveBackFromBytes = 256 * 1024;
    // Setting the threshold by hand also stops its automatic growth. A picture of 512 by 512 takes
    // 1 MiB at four bytes per pixel, so its memory is mapped separately and returns to the system
    // when freed.
    mallopt(M_MMAP_THRESHOLD, GiveBackFromBytes);
}

TextureCache::~TextureCache() = default;

TextureCache& TextureCache::instance() {
    // Never destroyed: the process may exit on a thread that has no graphics context.
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(std::string_view fileName) {
    if (Texture* texture = find(fileName)) {
        return texture;
    }
    const std::string key = keyFor(fileName);
    auto bitmap = readBitmap(key, needsPixels());
    return bitmap ? store(key, std::move(*bitmap)) : nullptr;
}

// If the key is already taken, the earlier texture is returned and the image is ignored.
Texture* TextureCache::addImage(const Image& image, std::string_view key) {
    return store(keyFor(key), image.bitmap());
}

// The decode function runs on the worker and may outlast the caller's arguments, so it must own
// what it uses; both callers capture by value.
template <class Decode>
void TextureCache::startLoad(std::string_view name, Callback callback, Decode decode) {
    auto load = std::make_unique<Load>();
    load->id = ++lastLoadId_;
    load->key = keyFor(name);
    load->callback = std::move(callback);
    load->cached = find(name);

    // The scheduler is looked up on the calling thread, and only the number crosses over, never a
    // pointer to the load.
    auto announce = [this, id = load->id, &scheduler = Director::instance().scheduler()] {
        scheduler.post([this, id] { complete(id); });
    };
    if (load->cached) {
        announce();
    } else {
        load->bitmap =
            std::async(std::launch::async, [key = load->key, decode = std::move(decode), announce] {
                auto bitmap = decode(key);
                // Announced before the future is ready, as its value is set only when this
                // function returns; complete may therefore wait briefly in get.
                announce();
                return bitmap;
            });
    }
    // The load joins the list after it may have been announced. This needs post to leave complete
    // for later on the engine thread: run at once, it would find no load and the callback would be
    // lost.
    loads_.push_back(std::move(load));
}

void TextureCache::addImageAsync(std::string_view fileName, Callback callback) {
    // The need for pixels is settled here, on the calling thread, and not in the worker.
    startLoad(fileName, std::move(callback), [withPixels = needsPixels()](const std::string& key) {
        return readBitmap(key, withPixels);
    });
}

void TextureCache::addImageDataAsync(std::string_view key, std::string data, Callback callback) {
    startLoad(key, std::move(callback),
              [data = std::move(data), withPixels = needsPixels()](const std::string& /*key*/) {
                  return decodeBitmap(data, withPixels);
              });
}

Texture* TextureCache::find(std::string_view name) const {
    const auto entry = textures_.find(keyFor(name));
    return entry == textures_.end() ? nullptr : entry->second.get();
}

void TextureCache::remove(std::string_view name) {
    textures_.erase(keyFor(name));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(textures_, [=](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::clear() {
    // The list is already empty when the old loads are destroyed at the end of this statement,
    // which waits for running decodes. Their callbacks are never called.
    std::exchange(loads_, {});
    textures_.clear();
}

void TextureCache::waitForDecoding() {
    for (const auto& load : loads_) {
        // Loads of cached textures have no future to wait for. The others stay in the list, and
        // their callbacks still come through the scheduler.
        if (load->bitmap.valid()) {
            load->bitmap.wait();
        }
    }
}

Texture* TextureCache::store(const std::string& key, Bitmap bitmap) {
    // Two loads of one key may overlap. The first to finish supplies the texture, and the later
    // bitmap is dropped so that both share it.
    if (const auto entry = textures_.find(key); entry != textures_.end()) {
        return entry->second.get();
    }
    Texture* texture = Texture::create(std::move(bitmap));
    if (texture) {
        textures_.emplace(key, texture);
    }
    return texture;
}

void TextureCache::complete(unsigned loadId) {
    const auto position = std::ranges::find(loads_, loadId, &Load::id);
    if (position == loads_.end()) {
        return;
    }
    // Taken out of the list before the callback runs, because that may start or clear loads and so
    // change the list.
    const std::unique_ptr<Load> load = std::move(*position);
    loads_.erase(position);

    Texture* texture = nullptr;
    if (load->cached) {
        // Puts the texture back if it was removed in the meantime. If the key has been filled
        // again, emplace keeps that entry and the callback gets the newer texture.
        texture = textures_.emplace(load->key, load->cached).first->second.get();
    } else if (auto bitmap = load->bitmap.get()) {
        texture = store(load->key, std::move(*bitmap));
    }
    if (load->callback) {
        load->callback(texture);
    }
}

} // namespace engine
