/*
 * Collects geometry, clips and functions in a draw list and plays that list when the frame ends,
 * counting the draw calls and passing them to the device if there is one. Two lists take turns,
 * one collecting while the other is played. An image can be rendered in the middle of a frame by
 * putting a temporary list in place of the collecting one. The flag skipsPicture_, settled when a
 * frame begins, decides both whether geometry is collected and whether the device is used.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ScopeExit.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Gpu.h"
#include "engine/render/Image.h"

#include <utility>

namespace engine {
namespace {

Image* readImage(const Rect& pixels) {
    Bitmap bitmap =
        Bitmap::blank(static_cast<int>(pixels.size.width), static_cast<int>(pixels.size.height));
    // Without a device the blank bitmap is used as it is.
    if (const Gpu* gpu = Gpu::current()) {
        gpu->read(pixels.origin, bitmap);
    }
    bitmap.makeOpaque();
    return Image::create(std::move(bitmap));
}

} // namespace

Renderer::Renderer()
    : list_(std::make_unique<DrawList>()), drawnList_(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

void Renderer::addQuads(std::span<const Quad> quads, const Material& material,
                        const Transform& toWorld, float globalZ) {
    if (!skipsPicture_) {
        list_->addQuads(quads, material, toWorld, globalZ);
    }
}

void Renderer::addTriangles(std::span<const Vertex> vertices, const Material& material,
                            const Transform& toWorld, float globalZ) {
    if (!skipsPicture_) {
        list_->addTriangles(vertices, material, toWorld, globalZ);
    }
}

void Renderer::addCustomCommand(std::function<void()> command, float globalZ) {
    list_->addFunction(std::move(command), globalZ);
}

void Renderer::pushClip(const Rect& rect, const Transform& toWorld) {
    // Recorded even while geometry is dropped, so pushes and pops stay paired whatever the flag
    // says.
    list_->pushClip(Bounds::of(toWorld.boundsOf(rect)));
}

void Renderer::popClip() {
    list_->popClip();
}

void Renderer::beginFrame(const Rect& viewportInPixels, Size sizeInPoints) {
    viewport_ = viewportInPixels;
    sizeInPoints_ = sizeInPoints;
    // An exception may have cut the last scene walk short.
    list_->clearGeometry();
    // Functions already waiting here force a discarded frame to be drawn. One that is added later
    // in the frame does not: it runs, but the geometry before it has been dropped.
    skipsPicture_ = discarding_ && !(Gpu::current() && list_->hasFunctions());
}

void Renderer::endFrame() {
    // A custom command may add commands of its own, which then wait for the next frame.
    std::swap(list_, drawnList_);
    // Empties the played list even when a command throws, so nothing in it is played again after
    // the next swap.
    const ScopeExit forget([this] { drawnList_->clear(); });
    statistics_ = render(*drawnList_, viewport_, sizeInPoints_);
}

Image* Renderer::readPixels() const {
    return readImage(viewport_);
}

Image* Renderer::renderToImage(int width, int height, Size sizeInPoints,
                               const std::function<void()>& draw) {
    if (!Bitmap::isValidSize(width, height)) {
        return nullptr;
    }
    // A picture that is kept is worth drawing even while the frames are not.
    const bool skippedPicture = std::exchange(skipsPicture_, Gpu::current() == nullptr);
    auto frameList = std::exchange(list_, std::make_unique<DrawList>());
    // Puts the frame's list and flag back on every way out, including an exception from draw or
    // from a command.
    const ScopeExit restore([&] {
        list_ = std::move(frameList);
        skipsPicture_ = skippedPicture;
    });
    draw();

    // Lives until the return expression below has read the pixels, since locals are destroyed only
    // after it is evaluated.
    const Framebuffer target(width, height);
    const Rect viewport{{}, {static_cast<float>(width), static_cast<float>(height)}};
    // The result is dropped, so the statistics keep describing the last frame.
    render(*list_, viewport, sizeInPoints);
    return readImage(viewport);
}

Renderer::Statistics Renderer::render(DrawList& list, const Rect& viewport,
                                      Size sizeInPoints) const {
    const Bounds screen = Bounds::of({{}, sizeInPoints});
    // Without a device the list is still played, for its functions and its counts.
    const Gpu* gpu = skipsPicture_ ? nullptr : Gpu::current();
    if (gpu) {
        gpu->clear(viewport, clearColor_);
    }

    Statistics statistics;
    list.play(screen, [&](const DrawState& state, std::span<const Vertex> triangles) {
        ++statistics.drawCalls;
        statistics.vertices += static_cast<int>(triangles.size());
        if (gpu) {
            gpu->draw(state, triangles, viewport, sizeInPoints);
        }
    });
    return statistics;
}

} // namespace engine
