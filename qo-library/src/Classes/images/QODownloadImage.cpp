/*
 * Answers a picture request from the texture cache or, failing that, over HTTP. The response
 * passes through `receive`, which turns failures into a null texture and gives good bodies to the
 * cache to decode.
 */
#include "images/QODownloadImage.h"

#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"

namespace qo {

using engine::TextureCache;

namespace {

constexpr int StatusOk = 200;

bool isPicture(const engine::HttpResponse& response) {
    return response.succeeded && response.status == StatusOk && !response.body.starts_with("GIF");
}

void receive(const std::string& url, ImageCallback callback, engine::HttpResponse response) {
    // Calling an empty `std::function` would throw. Without a callback the body is dropped, so
    // nothing is cached either.
    if (!callback) {
        return;
    }
    if (!isPicture(response)) {
        callback(nullptr);
        return;
    }
    // Decoded on another thread, so that many pictures arriving together cost no frames.
    TextureCache::instance().addImageDataAsync(url, std::move(response.body), std::move(callback));
}

} // namespace

void downloadImage(const std::string& url, ImageCallback callback) {
    if (engine::Texture* cached = TextureCache::instance().find(url)) {
        // On a cache hit the callback runs before `downloadImage` returns.
        callback(cached);
        return;
    }
    engine::httpGet(url,
                    [url, callback = std::move(callback)](engine::HttpResponse response) mutable {
                        receive(url, std::move(callback), std::move(response));
                    });
}

} // namespace qo
