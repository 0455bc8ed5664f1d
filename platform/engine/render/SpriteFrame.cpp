/*
 * Turns a pixel rectangle of a texture into what drawing needs, a size in points and texture
 * coordinates, both computed once at construction.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/scene/Director.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& pixels, int detail) {
    return texture ? make<SpriteFrame>(*texture, pixels, detail) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, {{}, texture->pixelSize()}) : nullptr;
}

// With a content scale of 2 and a detail of 2, 80 pixels become 20 points. A later change of scale
// does not reach existing frames.
SpriteFrame::SpriteFrame(Texture& texture, const Rect& pixels, int detail)
    : texture_(&texture),
      size_(pixels.size / (Director::instance().contentScale() * static_cast<float>(detail))) {
    const Size whole = texture.pixelSize();
    // An origin 64 pixels into a texture 256 wide gives 0.25.
    uv_ = {{pixels.origin.x / whole.width, pixels.origin.y / whole.height},
           {pixels.size.width / whole.width, pixels.size.height / whole.height}};
}

} // namespace engine
