#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Vertex.h"

#include <span>

namespace engine {

struct DrawState;

/// The renderer's OpenGL ES 2.0 side. Whoever makes the context makes one of these while it is
/// current, and destroys it before the context. With none, nothing in the engine calls OpenGL and
/// image files are measured instead of decoded.
class Gpu {
public:
    /// Throws std::runtime_error when the shaders do not build.
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    static Gpu* current();

    /// Fills the viewport, given in pixels, with the colour and any bars beside it with black.
    void clear(const Rect& viewport, Color4F color) const;

    /// Sets all the state it needs, so other code may use OpenGL between two calls.
    void draw(const DrawState& state, std::span<const Vertex> triangles, const Rect& viewport,
              Size sizeInPoints) const;

    /// Fills the bitmap from the frame buffer; `origin` is the pixel of its bottom left corner.
    void read(Vec2 origin, Bitmap& bitmap) const;

private:
    struct Program {
        unsigned name;
        int scaleUniform;
    };

    static Program buildProgram(const char* fragmentSource);

    Program textured_;
    Program plain_;
};

} // namespace engine
