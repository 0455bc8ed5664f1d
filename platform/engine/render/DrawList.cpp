/*
 * Records geometry in world points and replays it in order of globalZ. Adding appends vertices and
 * a command that refers to them by index, along with the clip then in force. Playing skips what
 * cannot be seen, links commands of equal state into batches, and flushes each batch as one draw
 * call. A function forces a flush first, so it runs after the geometry before it. Batches point
 * into `commands_`, which must not grow or be reordered while any batch is waiting.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Guarded.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// Comparisons spent on finding an earlier batch for one command, before it starts its own.
constexpr int SearchBudget = 256;

/// In points. A picture scaled to the window's size may miss it by a rounding error.
constexpr float CoverTolerance = 0.01f;

BlendFunc forPremultipliedColors(BlendFunc blend) {
    if (blend.source == BlendFactor::SourceAlpha) {
        blend.source = BlendFactor::One;
    }
    return blend;
}

/// Whether the six vertices of a quad are an upright rectangle.
bool isUpright(std::span<const Vertex> corners) {
    // The indices follow the order in addQuads: 0 is bottom left, 1 bottom right, 2 top left and 5
    // top right. A half turn or a mirrored quad still passes, and it does fill its bounds; a
    // quarter turn fails, which costs no more than the shortcut in play.
    const Vec2 bottomLeft = corners[0].position;
    const Vec2 topRight = corners[5].position;
    return corners[1].position == Vec2{topRight.x, bottomLeft.y} &&
           corners[2].position == Vec2{bottomLeft.x, topRight.y};
}

bool covers(const Bounds& area, const Bounds& screen) {
    return area.left <= screen.left + CoverTolerance &&
           area.bottom <= screen.bottom + CoverTolerance &&
           area.right >= screen.right - CoverTolerance && area.top >= screen.top - CoverTolerance;
}

} // namespace

void DrawList::addQuads(std::span<const Quad> quads, const Material& material,
                        const Transform& toWorld, float globalZ) {
    const std::size_t first = vertices_.size();
    for (const Quad& quad : quads) {
        vertices_.insert(vertices_.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft,
                                           quad.topLeft, quad.bottomRight, quad.topRight});
    }
    Command& command = addCommand(first, material, toWorld, globalZ);
    // Tested after addCommand, because that is what moves the vertices into world space, where the
    // rectangle has to be upright.
    command.fillsBounds = quads.size() == 1 && isUpright(std::span(vertices_).subspan(first));
}

void DrawList::addTriangles(std::span<const Vertex> vertices, const Material& material,
                            const Transform& toWorld, float globalZ) {
    const std::size_t first = vertices_.size();
    // Vertices that make no whole triangle are left out: of 8, the last 8 % 3 = 2 go. In a shared
    // batch they would shift the grouping of all triangles behind them.
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end() - vertices.size() % 3);
    addCommand(first, material, toWorld, globalZ);
}

void DrawList::addFunction(std::function<void()> function, float globalZ) {
    Command& command = commands_.emplace_back();
    command.globalZ = globalZ;
    command.function = static_cast<int>(functions_.size());
    functions_.push_back(std::move(function));
}

void DrawList::pushClip(const Bounds& bounds) {
    // Each entry is already cut to the one below it, so currentClip needs to look at the top
    // alone.
    clips_.push_back(bounds.intersection(currentClip()));
}

void DrawList::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

void DrawList::play(const Bounds& screen, const DrawCall& drawCall) {
    if (!std::ranges::is_sorted(commands_, {}, &Command::globalZ)) {
        // Stable, so that commands of equal globalZ keep the order in which they were added. It
        // must happen before batching, since it moves the commands that batches point at.
        std::ranges::stable_sort(commands_, {}, &Command::globalZ);
    }
    for (Command& command : commands_) {
        if (command.function != None) {
            flush(drawCall);
            // The function leaves its slot before it runs, so the list no longer holds on to what
            // it captured.
            runGuarded(std::exchange(functions_[command.function], {}));
        } else if (command.bounds.overlaps(screen)) {
            // This picture hides all that is batched so far. Its bounds are already cut to its
            // clip, so a clipped picture cannot pass for a full-screen one.
            if (command.state.opaque && command.fillsBounds && covers(command.bounds, screen)) {
                batches_.clear();
            }
            addToBatch(command);
        }
    }
    flush(drawCall);
}

void DrawList::clear() {
    clearGeometry();
    commands_.clear();
    functions_.clear();
}

void DrawList::clearGeometry() {
    // The commands that remain refer to `functions_` by index, which stays valid because that
    // vector is left as it is.
    std::erase_if(commands_, [](const Command& command) { return command.function == None; });
    vertices_.clear();
    clips_.clear();
    batches_.clear();
}

Bounds DrawList::currentClip() const {
    return clips_.empty() ? Bounds::everything() : clips_.back();
}

/// Makes a command of the vertices from `firstVertex` on, and brings them into their final form.
DrawList::Command& DrawList::addCommand(std::size_t firstVertex, const Material& material,
                                        const Transform& toWorld, float globalZ) {
    // Adding light is the same as laying on a colour that hides nothing, and that way it needs no
    // draw call of its own.
    const BlendFunc blend = forPremultipliedColors(material.blend);
    const bool additive = blend == forPremultipliedColors(BlendFunc::Additive);

    bool opaque = blend == BlendFunc::Premultiplied &&
                  (material.texture == nullptr || material.texture->isOpaque());
    // Under these two kinds of blending a vertex with zero alpha adds nothing and hides nothing.
    // Other blends may change what is behind even then, so they count as visible from the start.
    bool visible = blend.destination != BlendFactor::OneMinusSourceAlpha && !additive;
    Bounds bounds;
    for (Vertex& vertex : std::span(vertices_).subspan(firstVertex)) {
        vertex.position = toWorld.apply(vertex.position);
        bounds.include(vertex.position);
        visible = visible || vertex.color.a != 0;
        if (vertex.color.a != Opaque) {
            vertex.color = vertex.color.premultiplied();
            opaque = false;
        }
        if (additive) {
            // Premultiplied blending gives source + destination * (1 - alpha), which at zero alpha
            // is a plain sum. The real alpha is needed for the multiplication above, so it is
            // cleared last.
            vertex.color.a = 0;
        }
    }

    Command& command = commands_.emplace_back();
    command.globalZ = globalZ;
    command.state = {material.texture, additive ? BlendFunc::Premultiplied : blend, opaque,
                     currentClip()};
    // Empty bounds overlap nothing, so play skips an invisible command without needing a flag.
    command.bounds = visible ? bounds.intersection(command.state.clip) : Bounds();
    command.firstVertex = firstVertex;
    command.vertexCount = vertices_.size() - firstVertex;
    return command;
}

void DrawList::addToBatch(Command& command) {
    if (Batch* batch = findBatchFor(command)) {
        batch->last->nextInBatch = &command;
        batch->last = &command;
        batch->bounds.include(command.bounds);
    } else {
        batches_.push_back({&command, &command, command.bounds});
    }
}

// Joining a batch draws the command ahead of all newer batches, so the search runs from the newest
// back and stops at the first command that overlaps this one. With batches of state A and then B,
// another A joins the first if it touches nothing in B, and otherwise starts a third batch. Batch
// bounds serve as a quick test before the single commands are compared. Running out of budget
// costs an extra draw call but never changes the picture.
DrawList::Batch* DrawList::findBatchFor(const Command& command) {
    int budget = SearchBudget;
    for (Batch& batch : std::views::reverse(batches_)) {
        if (batch.first->state == command.state) {
            return &batch;
        }
        if (--budget < 0) {
            return nullptr;
        }
        if (!batch.bounds.overlaps(command.bounds)) {
            continue;
        }
        for (const Command* other = batch.first; other; other = other->nextInBatch) {
            if (--budget < 0 || other->bounds.overlaps(command.bounds)) {
                return nullptr;
            }
        }
    }
    return nullptr;
}

void DrawList::flush(const DrawCall& drawCall) {
    for (const Batch& batch : batches_) {
        // The buffer is reused for the next batch, so the span given to `drawCall` is valid only
        // during that call.
        batchVertices_.clear();
        for (const Command* command = batch.first; command; command = command->nextInBatch) {
            const Vertex* first = vertices_.data() + command->firstVertex;
            batchVertices_.insert(batchVertices_.end(), first, first + command->vertexCount);
        }
        drawCall(batch.first->state, batchVertices_);
    }
    batches_.clear();
}

} // namespace engine
