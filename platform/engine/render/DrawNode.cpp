/*
 * Turns segments and convex polygons into one list of triangles in the node's own space, and hands
 * the whole list to the renderer on every draw. Soft edges are made by vertex alpha alone. Shapes
 * add up in call order until they are cleared.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The points over which a line's edge fades out; about one pixel.
constexpr float Feather = 0.5F;

} // namespace

DrawNode* DrawNode::create() {
    return make<DrawNode>();
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    const Color4 solid = color.toBytes();
    const Color4 clear = Color4::of(solid.rgb(), 0);
    const Vec2 along = (to - from).normalized();
    const Vec2 across{-along.y, along.x};
    // The ends reach a little further, which closes the gap where two segments meet at an angle.
    const Vec2 start = from - along * (radius / 2);
    const Vec2 end = to + along * (radius / 2);

    // The fade is centred on the line's edge: a radius of 2 gives inner 1.75 and outer 2.25. Below
    // a radius of 0.25, inner stays at 0 so that the two sides do not cross.
    const float inner = std::max(radius - Feather / 2, 0.0F);
    const float outer = inner + Feather;
    const std::array<std::pair<float, Color4>, 4> rails{
        {{-outer, clear}, {-inner, solid}, {inner, solid}, {outer, clear}}};
    const auto onRail = [&](std::size_t rail, Vec2 point) {
        return Vertex{point + across * rails[rail].first, rails[rail].second, {}};
    };
    // Four rails bound three strips: a fading one, the solid middle and another fading one, of two
    // triangles each.
    for (std::size_t i = 1; i < rails.size(); ++i) {
        triangles_.insert(triangles_.end(),
                          {onRail(i - 1, start), onRail(i - 1, end), onRail(i, start),
                           onRail(i, start), onRail(i - 1, end), onRail(i, end)});
    }
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Color4F fill, float borderWidth,
                           Color4F borderColor) {
    // A fan around corner 0: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer than
    // three corners give no fill.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]}) {
            triangles_.push_back({corner, fill.toBytes(), {}});
        }
    }
    for (std::size_t i = 0; borderWidth > 0 && i < corners.size(); ++i) {
        // The remainder joins the last corner back to the first, which closes the outline.
        drawSegment(corners[i], corners[(i + 1) % corners.size()], borderWidth / 2, borderColor);
    }
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.addTriangles(triangles_, {}, toWorld, globalZ());
}

} // namespace engine
