/*
 * Draws one quad over the node's content size, in its displayed colour and with the default
 * material. The constructor takes the initial size from the Director, which must therefore be
 * usable by then.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer* ColorLayer::create(Color3 color, std::uint8_t opacity) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    return layer;
}

ColorLayer::ColorLayer() {
    Node::setContentSize(Director::instance().windowSize());
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.addQuad(Quad::fromRect({{}, contentSize()}, {}, displayedColor()), {}, toWorld,
                     globalZ());
}

} // namespace engine
