#pragma once

#include "engine/render/DrawNode.h"
#include "nodes/LHPhysicalNode.h"

/// A path of cubic curves, drawn as a thin line. Its body may be a chain along that line.
class LHBezier : public LHPhysicalNode<engine::DrawNode> {
public:
    static LHBezier* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    bool initWithDictionary(const LHDictionary& entry, engine::Node* parent) override;
    bool isBezier() const override { return true; }

    /// In the node's space: 25 for each curve, so a point that two curves share is there twice.
    const std::vector<engine::Vec2>& linePoints() const { return linePoints_; }

protected:
    Outline bodyOutline() const override { return {linePoints_, false}; }

private:
    void loadShapeFromDictionary(const LHDictionary& entry);
    void addCurve(const LHDictionary& from, const LHDictionary& to);

    std::vector<engine::Vec2> linePoints_;
};
