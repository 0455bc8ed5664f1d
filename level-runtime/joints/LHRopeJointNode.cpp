/*
 * Joins two bodies with a slack rope, draws it as a curve and can cut it in two. A cut replaces
 * the joint with two pieces, each a shorter rope from a body to a small tip body that swings
 * freely. `visit` then draws the pieces in place of the whole rope, drops a piece whose joint or
 * body has gone, and, if the entry asks for it, fades them until the node removes itself. `world_`
 * is set when the joint is made, and everything after that relies on it.
 */
#include "joints/LHRopeJointNode.h"

#include "base/LHUtils.h"
#include "physics/LHBox2dWorld.h"
#include "physics/LHSafeShapes.h"
#include "physics/LHUnits.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

#include <box2d/b2_distance_joint.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

using namespace engine;
using LHUnits::toMeters;

namespace {

constexpr float TipDensity = 1;
constexpr float TipFriction = 0.2F;
constexpr float TipRestitution = 0.2F;
constexpr float MillisecondsPerSecond = 1000;

/// A distance joint without stiffness is slack up to its greatest length, and then holds.
b2DistanceJointDef ropeBetween(b2Body* bodyA, Vec2 anchorA, b2Body* bodyB, Vec2 anchorB,
                               float meters, bool collideConnected) {
    b2DistanceJointDef rope;
    rope.bodyA = bodyA;
    rope.bodyB = bodyB;
    rope.localAnchorA = toMeters(anchorA);
    rope.localAnchorB = toMeters(anchorB);
    rope.length = meters;
    rope.maxLength = meters;
    rope.collideConnected = collideConnected;
    return rope;
}

} // namespace

// The base class's destructor sees to the uncut joint; the pieces and the link are this class's
// own.
LHRopeJointNode::~LHRopeJointNode() {
    // A world that is going takes all of this with it.
    if (world_) {
        removePiece(pieceA_);
        removePiece(pieceB_);
        linkJoint_.destroy();
    }
}

bool LHRopeJointNode::initWithDictionary(const LHDictionary& entry, Node* parent) {
    LHJointNode::initWithDictionary(entry, parent);
    length_ = std::max(entry.floatForKey("length"), 0.0F);
    segments_ = entry.intForKey("segments");
    canBeCut_ = entry.boolForKey("canBeCut");
    fadeOutDelay_ = entry.floatForKey("fadeOutDelay");
    removeAfterCut_ = entry.boolForKey("removeAfterCut");

    const Rect tint = entry.rectForKey("colorOverlay");
    // The rectangle carries a colour: red and green in its origin, and blue in its width.
    color_ = {tint.origin.x, tint.origin.y, tint.size.width, entry.floatForKey("alpha") / Opaque};
    const Vec2 repeats = entry.pointForKey("uvRepetitions");
    // The repeats are stored per point, so a cut piece keeps the texture's scale: 4 repeats on 200
    // points are 0.02 per point, or one repeat on a piece of 50.
    style_ = {.thickness = entry.floatForKey("thickness"),
              .repeatsAcross = repeats.x,
              .repeatsPerPoint = length_ > 0 ? repeats.y / length_ : 0,
              .color = color_.toBytes()};

    if (entry.boolForKey("shouldDraw")) {
        Texture* texture = nullptr;
        if (entry.has("relativeImagePath") && entry.boolForKey("useTexture")) {
            texture = LHDrawNode::loadTexture(entry.stringForKey("relativeImagePath"),
                                              *LHScene::of(parent));
        }
        if (texture) {
            texture->setFilter(Texture::Filter::Nearest);
        }
        // Made even without a texture. Later code takes this shape as the sign that the rope is
        // drawn.
        ropeShape_ = addShape(texture);
    }
    return true;
}

void LHRopeJointNode::createJoint(const LHDictionary&, const End& a, const End& b) {
    world_ = LHGameWorldNode::of(this);
    // The length comes from the entry, not from the distance between the bodies, so the rope may
    // start slack.
    b2DistanceJointDef rope = ropeBetween(a.body(), a.localAnchor(), b.body(), b.localAnchor(),
                                          toMeters(length_), getCollideConnected());
    setJoint(rope);
}

LHDrawNode* LHRopeJointNode::addShape(Texture* texture) {
    LHDrawNode* shape = LHDrawNode::create();
    shape->setTexture(texture);
    // As a child, the shape is drawn in this node's space, which is why anchors and tips are
    // converted to it.
    addChild(shape);
    return shape;
}

void LHRopeJointNode::drawRopeShape(LHDrawNode& shape, Vec2 a, Vec2 b, float length) const {
    shape.setShapeTriangles(LHRopeCurve(a, b, length, segments_).triangles(style_));
}

void LHRopeJointNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (isFading_ && !advanceFade()) {
        // The node may be destroyed by this, so nothing may use it afterwards.
        removeFromParent();
        return;
    }
    if (ropeShape_) {
        if (!getJoint() || !endA().body() || !endB().body()) {
            return;
        }
        drawRopeShape(*ropeShape_, getAnchorA(), getAnchorB(), length_);
    }
    if (keepPiece(pieceA_, endA())) {
        drawRopeShape(*pieceA_.shape, getAnchorA(), tipOf(pieceA_), pieceA_.length);
    }
    if (keepPiece(pieceB_, endB())) {
        drawRopeShape(*pieceB_.shape, tipOf(pieceB_), getAnchorB(), pieceB_.length);
    }
    Node::visit(renderer, parentToWorld);
}

void LHRopeJointNode::cutWithLineFromPointA(Vec2 from, Vec2 to) {
    // Box2D cannot add or remove bodies while it is stepping. After a cut the joint is null, so a
    // rope is cut only once.
    if (!getJoint() || !endA().body() || !endB().body() || world_->getBox2dWorld()->IsLocked()) {
        return;
    }
    // The same curve as the drawn one, so the cut falls where the rope is seen.
    const LHRopeCurve curve(getAnchorA(), getAnchorB(), length_, segments_);
    const auto crossing = curve.firstCrossing(toNodeSpace(from), toNodeSpace(to));
    if (!crossing) {
        return;
    }
    removeJoint();

    const Vec2 cut = world_->toNodeSpace(toWorldSpace(crossing->point));
    // A rope pulled beyond its length is drawn longer than it is. With a length of 100 and a run
    // of 102, the pieces get 100 and 0 instead of a negative length.
    const float run = std::min(crossing->run, length_);
    // The run starts at the end with the smaller x, which is B when flipped: a run of 30 on a
    // length of 100 then gives A 70 and B 30.
    const float lengthA = curve.isFlipped() ? length_ - run : run;
    pieceA_ = makePiece(endA(), cut, lengthA);
    pieceB_ = makePiece(endB(), cut, length_ - lengthA);
    // Too long to pull, this joint is here for `collideConnected`: bodies that did not collide
    // while the rope was whole still do not after the cut.
    linkJoint_ = world_->getBox2dWorld()->addJoint(
        ropeBetween(endA().body(), {}, endB().body(), {}, EndlessLength, getCollideConnected()));

    // Read before the next line clears the shape. The pieces above needed its texture too. A rope
    // that is not drawn does not fade.
    isFading_ = removeAfterCut_ && ropeShape_;
    removeChild(std::exchange(ropeShape_, {}));
    // Comes last, so the scene finds the cut complete.
    LHScene::of(this)->didCutRopeJoint(this);
}

LHRopeJointNode::Piece LHRopeJointNode::makePiece(const End& end, Vec2 cutInGameWorld,
                                                  float length) {
    b2Body* tip = makeTip(cutInGameWorld);
    // The piece ends at the tip's origin, which lies on the cut.
    const b2DistanceJointDef rope = ropeBetween(end.body(), end.localAnchor(), tip, {},
                                                toMeters(length), getCollideConnected());
    return {.tip = tip,
            .joint = world_->getBox2dWorld()->addJoint(rope),
            .length = length,
            .shape = ropeShape_ ? addShape(ropeShape_->getTexture()) : nullptr};
}

b2Body* LHRopeJointNode::makeTip(Vec2 pointInGameWorld) const {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = toMeters(pointInGameWorld);
    b2Body* tip = world_->getBox2dWorld()->CreateBody(&definition);
    if (const auto circle = LHSafeShapes::circle(b2Vec2_zero, toMeters(style_.thickness / 2))) {
        b2FixtureDef fixture;
        fixture.shape = &*circle;
        fixture.density = TipDensity;
        fixture.friction = TipFriction;
        fixture.restitution = TipRestitution;
        // The circle gives the tip its mass, but as a sensor it pushes nothing away.
        fixture.isSensor = true;
        tip->CreateFixture(&fixture);
    }
    return tip;
}

bool LHRopeJointNode::keepPiece(Piece& piece, const End& end) {
    // Before a cut there is no tip, and the null shape makes this return false.
    if (piece.tip && !(piece.joint.get() && end.body())) {
        removePiece(piece);
    }
    // Null after `removePiece`, and for a rope that is not drawn, so the caller skips the drawing.
    return piece.shape;
}

void LHRopeJointNode::removePiece(Piece& piece) {
    if (piece.tip && world_) {
        world_->getBox2dWorld()->removeBody(*piece.tip);
    }
    removeChild(piece.shape);
    // Clears the pointers, so a later call finds no tip to remove.
    piece = {};
}

Vec2 LHRopeJointNode::tipOf(const Piece& piece) const {
    return fromGameWorld(LHUnits::toPoints(piece.tip->GetPosition()));
}

bool LHRopeJointNode::advanceFade() {
    // The clock starts with the first frame drawn after the cut, not with the cut itself.
    if (!fadeStartMilliseconds_) {
        fadeStartMilliseconds_ = LHUtils::LHMillisecondNow();
    }
    const float progress =
        LHUtils::progressSince(*fadeStartMilliseconds_, fadeOutDelay_ * MillisecondsPerSecond);
    // Worked out from the original alpha, not from the last frame's, so the fade is even: 0.8
    // becomes 0.4 at a progress of 0.5. Both pieces share this style.
    style_.color.a = toChannel(color_.a * (1 - progress));
    return progress < 1;
}
