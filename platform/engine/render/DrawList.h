#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

/// All that must be the same for geometry to share a draw call.
struct DrawState {
    RefPtr<Texture> texture;
    BlendFunc blend;
    /// Nothing shines through, so blending can stay off.
    bool opaque = false;
    Bounds clip = Bounds::everything();

    bool operator==(const DrawState&) const = default;
};

/// The renderer's commands for one picture, and the art of turning them into few draw calls: what
/// is off the screen or behind an opaque full-screen picture is dropped, and geometry joins an
/// earlier batch of its kind when nothing drawn since lies under it. Knows nothing of OpenGL.
class DrawList {
public:
    /// Receives triangles in world points whose colours are premultiplied.
    using DrawCall = std::function<void(const DrawState&, std::span<const Vertex>)>;

    void addQuads(std::span<const Quad> quads, const Material& material, const Transform& toWorld,
                  float globalZ);
    void addTriangles(std::span<const Vertex> vertices, const Material& material,
                      const Transform& toWorld, float globalZ);
    void addFunction(std::function<void()> function, float globalZ);
    bool hasFunctions() const { return !functions_.empty(); }

    void pushClip(const Bounds& bounds);
    void popClip();

    /// Makes the draw calls and runs the functions, in order.
    void play(const Bounds& screen, const DrawCall& drawCall);

    void clear();
    /// Keeps the functions.
    void clearGeometry();

private:
    static constexpr int None = -1;

    struct Command {
        float globalZ = 0;
        /// An index into `functions_`, for a command that has no geometry.
        int function = None;
        DrawState state;
        Bounds bounds;
        /// The geometry is one upright rectangle, so it fills its bounds.
        bool fillsBounds = false;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        Command* nextInBatch = nullptr;
    };

    struct Batch {
        Command* first;
        Command* last;
        Bounds bounds;
    };

    Bounds currentClip() const;
    Command& addCommand(std::size_t firstVertex, const Material& material, const Transform& toWorld,
                        float globalZ);
    void addToBatch(Command& command);
    Batch* findBatchFor(const Command& command);
    void flush(const DrawCall& drawCall);

    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::function<void()>> functions_;
    std::vector<Bounds> clips_;
    std::vector<Batch> batches_;
    std::vector<Vertex> batchVertices_;
};

} // namespace engine
