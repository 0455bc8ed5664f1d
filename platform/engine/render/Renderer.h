#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// PENDING(Renderer): the real renderer replaces this whole file.
class Renderer {
public:
    void beginFrame(const Rect& /*viewport*/, Size /*size*/) {}
    void endFrame() {}
};

} // namespace engine
