#pragma once

#include "nodes/LHPhysicalNode.h"

class LHScene;

/// A free-form polygon, filled with a colour or with a stretched or tiled texture. Its body may be
/// made of its triangles, or be a chain along its outline.
class LHShape : public LHPhysicalNode<> {
public:
    static LHShape* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    bool initWithDictionary(const LHDictionary& entry, engine::Node* parent) override;
    bool isShape() const override { return true; }

    /// Both are in points from the shape's centre, y up. Every three points are one triangle.
    const std::vector<engine::Vec2>& trianglePoints() const { return trianglePoints_; }
    const std::vector<engine::Vec2>& outlinePoints() const { return outlinePoints_; }

protected:
    std::vector<engine::Vec2> bodyTriangles() const override { return trianglePoints_; }
    Outline bodyOutline() const override { return {outlinePoints_, true}; }

private:
    void loadShapeFromDictionary(const LHDictionary& entry, const LHScene& scene);

    std::vector<engine::Vec2> trianglePoints_;
    std::vector<engine::Vec2> outlinePoints_;
};
