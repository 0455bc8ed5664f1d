/*
 * Builds sprites and draws each as a single quad. The ways to choose a picture by file, name or
 * texture all end in the virtual setFrame, so an override there governs them too. A picture that
 * is not found travels down the chain as null and comes out as false, or as a null sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view fileName) {
    return createWithTexture(TextureCache::instance().addImage(fileName));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithFrame(SpriteFrame::create(texture));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    return sprite->setFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    Sprite* sprite = create();
    return sprite->setFrameNamed(name) ? sprite : nullptr;
}

Sprite::Sprite() {
    Node::setAnchor(Center);
}

// A size set by hand is lost here: a sprite stretched to 200 by 50 goes back to the size of its
// new frame.
bool Sprite::setFrame(SpriteFrame* frame) {
    if (frame) {
        frame_ = frame;
        setContentSize(frame->size());
    }
    return frame != nullptr;
}

bool Sprite::setFrameNamed(std::string_view name) {
    SpriteFrame* frame = SpriteFrameCache::instance().find(name);
    if (!frame) {
        log::error("Sprite", "There is no frame " + std::string(name));
    }
    // A missing frame is passed on as well, because setFrame turns null into false.
    return setFrame(frame);
}

bool Sprite::setTexture(Texture* texture) {
    return setFrame(SpriteFrame::create(texture));
}

bool Sprite::setImage(std::string_view fileName) {
    return setTexture(TextureCache::instance().addImage(fileName));
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (frame_) {
        renderer.addQuad(Quad::fromRect({{}, contentSize()}, frame_->uv(), displayedColor()),
                         {frame_->texture(), blend_}, toWorld, globalZ());
    }
}

} // namespace engine
