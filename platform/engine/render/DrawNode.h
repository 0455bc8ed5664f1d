#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

namespace engine {

/// Shows plain lines and polygons, given in its own space, until it is cleared.
class DrawNode : public Node {
public:
    static DrawNode* create();

    /// A line with soft edges, twice `radius` wide.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    /// The polygon must be convex. The border's middle lies on its outline.
    void drawPolygon(std::span<const Vec2> corners, Color4F fill, float borderWidth,
                     Color4F borderColor);
    void clear() { triangles_.clear(); }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::vector<Vertex> triangles_;
};

} // namespace engine
