#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Holds one reference to each loaded texture, under its file's full path, so that all names for
/// one file give one texture. Whoever keeps a texture past its removal holds a reference of their
/// own, as sprites and frames do. Engine thread only.
class TextureCache {
public:
    using Callback = std::function<void(Texture*)>;

    static TextureCache& instance();

    /// The file's texture, loaded on a miss. A missing or damaged file gives one log line and null.
    Texture* addImage(std::string_view fileName);

    /// Caches the picture under any key, such as its URL; a texture already there stays.
    Texture* addImage(const Image& image, std::string_view key);

    /// Decodes the file on another thread. The callback always runs on the engine thread, in a
    /// later frame, with null when the file cannot be loaded.
    void addImageAsync(std::string_view fileName, Callback callback);

    /// The same for a picture that came from elsewhere, cached under `key`. Data that is no
    /// picture gives null, without a log line.
    void addImageDataAsync(std::string_view key, std::string data, Callback callback);

    /// The texture of a file name or key; null when it is not cached.
    Texture* find(std::string_view name) const;

    void remove(std::string_view name);
    void remove(const Texture* texture);

    /// Also abandons the loads under way: their callbacks never run.
    void clear();

    /// Blocks until every load under way is decoded, so that it completes in the next frame.
    void waitForDecoding();

private:
    struct Load;

    TextureCache();
    ~TextureCache();

    /// Runs `decode` on another thread, unless the key is cached already.
    template <class Decode>
    void startLoad(std::string_view name, Callback callback, Decode decode);
    Texture* store(const std::string& key, Bitmap bitmap);
    void complete(unsigned loadId);

    std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
    std::vector<std::unique_ptr<Load>> loads_;
    unsigned lastLoadId_ = 0;
};

} // namespace engine
