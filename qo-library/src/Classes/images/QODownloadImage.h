#pragma once

#include <functional>
#include <string>

namespace engine {
class Texture;
} // namespace engine

namespace qo {

using ImageCallback = std::function<void(engine::Texture*)>;

/// Fetches a picture over http or https, decodes it on another thread and keeps it in the texture
/// cache under its URL. `callback` is called exactly once, on the engine thread: at once when the
/// texture is cached, otherwise in a later frame, with null on any failure (never, should the
/// cache be cleared meanwhile). Whatever it refers to may be gone by then.
void downloadImage(const std::string& url, ImageCallback callback);

} // namespace qo
