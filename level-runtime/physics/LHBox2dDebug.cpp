/*
 * Turns Box2D's debug drawing into polygons and segments on a draw node. Circles are made into
 * polygons and go through DrawPolygon like the rest, staying in metres until toPoints converts
 * them just before they are drawn.
 */
#include "physics/LHBox2dDebug.h"

#include "physics/LHUnits.h"

using namespace engine;

namespace {

constexpr int CircleCorners = 16;
constexpr float FillOpacity = 0.5F;
constexpr float BorderWidth = 1;
constexpr float SegmentRadius = 1;

Color4F toColor(const b2Color& color, float opacity = 1) {
    return {color.r, color.g, color.b, opacity};
}

} // namespace

void LHBox2dDebug::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    std::vector<Vec2> corners;
    for (const b2Vec2 vertex : std::span(vertices, count)) {
        corners.push_back(toPoints(vertex));
    }
    node_.drawPolygon(corners, toColor(color, FillOpacity), BorderWidth, toColor(color));
}

void LHBox2dDebug::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    DrawPolygon(vertices, count, color);
}

void LHBox2dDebug::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    b2Vec2 corners[CircleCorners];
    for (int index = 0; index < CircleCorners; ++index) {
        // The corners stand 22.5 degrees apart: index 4 is a quarter turn, whose x axis is (0, 1),
        // so that corner lies straight above the centre.
        const b2Rot turn(2 * Pi * static_cast<float>(index) / CircleCorners);
        corners[index] = center + radius * turn.GetXAxis();
    }
    DrawPolygon(corners, CircleCorners, color);
}

void LHBox2dDebug::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                   const b2Color& color) {
    DrawCircle(center, radius, color);
    // A line from the centre to the rim, without which a turning circle would look still.
    DrawSegment(center, center + radius * axis, color);
}

void LHBox2dDebug::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    node_.drawSegment(toPoints(from), toPoints(to), SegmentRadius, toColor(color));
}

LHBox2dDebugDrawNode* LHBox2dDebugDrawNode::create() {
    return make<LHBox2dDebugDrawNode>();
}

// The node's DrawNode part is complete before its members are built, so debug_ can bind to it
// here.
LHBox2dDebugDrawNode::LHBox2dDebugDrawNode() : debug_(LHUnits::PointsPerMeter, *this) {}
