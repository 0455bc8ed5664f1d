#pragma once

#include <functional>
#include <string>

namespace engine {
class Texture;
} // namespace engine

namespace qo {

/// Fetches a picture over http or https and keeps it in the texture cache under its URL. `callback`
/// is called exactly once, on the engine thread: at once when the texture is cached, otherwise in a
/// later frame, with null on any failure. Whatever it refers to may be gone by then.
void downloadImage(const std::string& url, std::function<void(engine::Texture*)> callback);

} // namespace qo
