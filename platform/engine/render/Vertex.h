#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position;
    /// Straight alpha: the renderer does the multiplying.
    Color4 color;
    /// (0, 0) is the texture's top left corner and (1, 1) its bottom right.
    Vec2 uv;
};

struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    /// An upright rectangle that shows the part `uv` of a texture; `uv`'s origin is its top left.
    static Quad fromRect(const Rect& rect, const Rect& uv, Color4 color) {
        return {{{rect.minX(), rect.minY()}, color, {uv.minX(), uv.maxY()}},
                {{rect.maxX(), rect.minY()}, color, {uv.maxX(), uv.maxY()}},
                {{rect.minX(), rect.maxY()}, color, {uv.minX(), uv.minY()}},
                {{rect.maxX(), rect.maxY()}, color, {uv.maxX(), uv.minY()}}};
    }
};

} // namespace engine
