/*
 * Wraps bitmaps as shared images and passes data and paths on to the codec. Pixels are moved in
 * rather than copied, and data that cannot be decoded gives null.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace engine {

Image* Image::create(Bitmap bitmap) {
    return make<Image>(std::move(bitmap));
}

Image* Image::createFromData(std::string_view data) {
    auto bitmap = codec::decode(data);
    return bitmap ? create(std::move(*bitmap)) : nullptr;
}

bool Image::savePng(const std::string& path) const {
    const bool saved = codec::savePng(bitmap_, path);
    if (!saved) {
        log::error("Image", "Cannot write " + path);
    }
    return saved;
}

} // namespace engine
