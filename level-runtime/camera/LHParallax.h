#pragma once

#include "nodes/LHAnimatedNode.h"
#include "nodes/LHNodeLink.h"

/// A child of an `LHParallax`, which goes along with its own share of the watched movement.
class LHParallaxLayer : public LHLevelNode<> {
public:
    static LHParallaxLayer* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool isParallaxLayer() const override { return true; }

    /// `movement` is the whole way that the watched position has come.
    void followMovement(engine::Vec2 movement);

private:
    engine::Vec2 ratio_;
    engine::Vec2 initialPosition_;
};

/// Moves its layers as a watched position moves: its own, a followed node's, or the middle of a
/// followed camera's view. The movement is measured as if the game world were not zoomed.
class LHParallax : public LHAnimatedNode<> {
public:
    static LHParallax* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);
    LHParallax() : followed_(*this) {}

    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool isParallax() const override { return true; }

    /// Null when there is none, or it has left the level.
    engine::Node* followedNode() const { return followed_.get(); }
    void followNode(engine::Node* node) { followed_.set(node); }

    void transformLayerPositions();
    void prepareVisit() override;

private:
    engine::Vec2 watchedPosition() const;

    LHNodeLink followed_;
    /// (0, 0) until there is one.
    engine::Vec2 initialPosition_;
    engine::Vec2 lastPosition_;
};
