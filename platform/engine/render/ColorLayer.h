#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle filled with the node's colour and opacity. It starts as large as the window and is
/// placed by its lower left corner.
class ColorLayer : public Node {
public:
    static ColorLayer* create(Color3 color, std::uint8_t opacity = Opaque);

    ColorLayer();

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace engine
