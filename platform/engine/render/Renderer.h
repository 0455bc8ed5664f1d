#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Vertex.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

class DrawList;
class Image;
class Texture;

/// What geometry is drawn with.
struct Material {
    /// Null draws the vertex colours alone. The renderer keeps it alive until the frame is drawn.
    Texture* texture = nullptr;
    BlendFunc blend = {};
};

/// Collects what the nodes draw during a frame and draws it, in as few calls as it can, when the
/// frame ends: by global z, then in the order given. Whatever is added between two frames belongs
/// to the next. Without a `Gpu` it does all of this but the drawing itself.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int vertices = 0;
    };

    Renderer();
    ~Renderer();

    /// The geometry is copied, moved by `toWorld` into the window's points.
    void addQuads(std::span<const Quad> quads, const Material& material, const Transform& toWorld,
                  float globalZ = 0);
    void addQuad(const Quad& quad, const Material& material, const Transform& toWorld,
                 float globalZ = 0) {
        addQuads({&quad, 1}, material, toWorld, globalZ);
    }

    /// Every three vertices are one triangle.
    void addTriangles(std::span<const Vertex> vertices, const Material& material,
                      const Transform& toWorld, float globalZ = 0);

    /// Runs the function once, when everything before it has been drawn.
    void addCustomCommand(std::function<void()> command, float globalZ = 0);

    /// Until the matching `popClip`, confines what is added to the upright box around the moved
    /// rectangle. Clips nest.
    void pushClip(const Rect& rect, const Transform& toWorld);
    void popClip();

    /// `viewport` is the part of the frame buffer that shows the window's `sizeInPoints`; the rest
    /// stays black.
    void beginFrame(const Rect& viewportInPixels, Size sizeInPoints);
    void endFrame();

    void setClearColor(Color4F color) { clearColor_ = color; }

    /// For a custom command: the viewport as drawn so far, opaque and at full resolution.
    Image* readPixels() const;

    /// Draws what `draw` adds into a new opaque image, over the clear colour, at once and without
    /// touching the frame being collected. The image shows the points (0, 0) to `sizeInPoints`.
    /// Null when its size in pixels is zero or too large.
    Image* renderToImage(int width, int height, Size sizeInPoints,
                         const std::function<void()>& draw);

    /// From the next frame on drops all geometry, so that frames cost next to nothing. Custom
    /// commands still run, and a frame that one was waiting for is drawn in case it reads pixels.
    void setDiscarding(bool discarding) { discarding_ = discarding; }

    /// Of the last frame that ended.
    Statistics statistics() const { return statistics_; }

private:
    Statistics render(DrawList& list, const Rect& viewport, Size sizeInPoints) const;

    std::unique_ptr<DrawList> list_;
    /// The list of the frame being drawn; kept for its memory.
    std::unique_ptr<DrawList> drawnList_;
    Rect viewport_;
    Size sizeInPoints_;
    Color4F clearColor_{0, 0, 0, 1};
    Statistics statistics_;
    bool discarding_ = false;
    bool skipsPicture_ = false;
};

} // namespace engine
