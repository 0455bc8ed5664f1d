#pragma once

#include "engine/render/DrawNode.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

/// Draws what Box2D reports of its world into a draw node, which must outlive it.
class LHBox2dDebug : public b2Draw {
public:
    /// `ratio` is in points per metre.
    LHBox2dDebug(float ratio, engine::DrawNode& node) : ratio_(ratio), node_(node) {}

    void setRatio(float ratio) { ratio_ = ratio; }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;

    // Axes, points, text and bounding boxes are left out of the picture.
    void DrawTransform(const b2Transform& /*transform*/) override {}
    void DrawPoint(const b2Vec2& /*point*/, float /*size*/, const b2Color& /*color*/) override {}
    void DrawString(int /*x*/, int /*y*/, const char* /*text*/) {}
    void DrawAABB(b2AABB* /*box*/, const b2Color& /*color*/) {}

private:
    engine::Vec2 toPoints(b2Vec2 meters) const { return {meters.x * ratio_, meters.y * ratio_}; }

    float ratio_;
    engine::DrawNode& node_;
};

/// A developer's view of the bodies; the game never makes one. Add it to the game world node, give
/// `getDebug` its flags and to the world's `SetDebugDraw`, then each frame call `clear` and the
/// world's `DebugDraw`.
class LHBox2dDebugDrawNode : public engine::DrawNode {
public:
    static LHBox2dDebugDrawNode* create();
    LHBox2dDebugDrawNode();

    /// Lives as long as this node.
    LHBox2dDebug* getDebug() { return &debug_; }

private:
    LHBox2dDebug debug_;
};
