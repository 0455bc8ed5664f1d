#include "images/QODownloadImage.h"

#include "engine/net/HttpClient.h"
#include "engine/render/TextureCache.h"

namespace qo {

using engine::TextureCache;

namespace {

constexpr int StatusOk = 200;

engine::Image* decode(const engine::HttpResponse& response) {
    const bool usable =
        response.succeeded && response.status == StatusOk && !response.body.starts_with("GIF");
    return usable ? engine::Image::createFromData(response.body) : nullptr;
}

} // namespace

void downloadImage(const std::string& url, std::function<void(engine::Texture*)> callback) {
    if (engine::Texture* cached = TextureCache::instance().find(url)) {
        callback(cached);
        return;
    }
    engine::httpGet(url,
                    [url, callback = std::move(callback)](const engine::HttpResponse& response) {
                        if (!callback) {
                            return;
                        }
                        const engine::Image* image = decode(response);
                        callback(image ? TextureCache::instance().addImage(*image, url) : nullptr);
                    });
}

} // namespace qo
