#pragma once

#include "joints/LHJointNode.h"
#include "joints/LHRopeCurve.h"
#include "shapes/LHDrawNode.h"

#include <cstdint>
#include <optional>

class LHGameWorldNode;

/// A joint that only keeps two anchors from parting further than its length, drawn as a hanging
/// rope. A swipe may cut it into two pieces, which dangle from the two nodes and may fade away.
///
/// Unlike the other joints it does not wait for nodes that are missing when the level has loaded.
class LHRopeJointNode : public LHJointKind<LHRopeJointNode> {
public:
    ~LHRopeJointNode() override;

    bool initWithDictionary(const LHDictionary& entry, engine::Node* parent) override;
    bool isRopeJointNode() const override { return true; }

    bool canBeCut() const { return canBeCut_; }
    /// Cuts a whole rope where the line between two world points crosses it, and tells the scene.
    void cutWithLineFromPointA(engine::Vec2 from, engine::Vec2 to);

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    /// What a cut leaves hanging from one of the two nodes.
    struct Piece {
        /// A small sensor at the loose end, which this node destroys.
        b2Body* tip = nullptr;
        LHJointHandle joint;
        float length = 0;
        engine::RefPtr<LHDrawNode> shape;
    };

    void createJoint(const LHDictionary& entry, const End& a, const End& b) override;
    LHDrawNode* addShape(engine::Texture* texture);
    void drawRopeShape(LHDrawNode& shape, engine::Vec2 a, engine::Vec2 b, float length) const;

    Piece makePiece(const End& end, engine::Vec2 cutInGameWorld, float length);
    b2Body* makeTip(engine::Vec2 pointInGameWorld) const;
    /// False when the piece is not to be drawn. One that has lost its node is removed.
    bool keepPiece(Piece& piece, const End& end);
    void removePiece(Piece& piece);
    engine::Vec2 tipOf(const Piece& piece) const;
    /// False once nothing is left to see.
    bool advanceFade();

    float length_ = 0;
    int segments_ = 0;
    LHRopeCurve::Style style_;
    engine::Color4F color_;
    engine::RefPtr<LHDrawNode> ropeShape_;

    bool canBeCut_ = false;
    bool removeAfterCut_ = false;
    /// Seconds of the wall clock.
    float fadeOutDelay_ = 0;
    bool isFading_ = false;
    std::optional<std::uint64_t> fadeStartMilliseconds_;

    engine::WeakPtr<LHGameWorldNode> world_;
    Piece pieceA_;
    Piece pieceB_;
    /// Never pulls; it keeps the two bodies a joined pair, which may mean that they do not collide.
    LHJointHandle linkJoint_;
};
