/*
 * Makes a node's Box2D body from level data and keeps the two in step both ways. `createBody`
 * places the body and records the scale, and then the settings, fixtures and mass follow. After
 * that, `visitPhysicsProtocol` moves the node to the body, while `updatePhysicsTransform` and
 * `updatePhysicsScale` carry the node's changes over to it. Both directions go through `Ancestry`,
 * since a body lies in the layer's space and a node in its parent's. Nothing here changes a body
 * or its fixtures while the world is locked, except that `shouldRemoveBody` leaves that case to
 * the world.
 */
#include "physics/LHPhysicsProtocol.h"

#include "nodes/LHAsset.h"
#include "physics/LHBodyShape.h"
#include "physics/LHBox2dWorld.h"
#include "physics/LHSafeShapes.h"
#include "physics/LHUnits.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"

#include <box2d/b2_joint.h>

#include <algorithm>

using namespace engine;

namespace {

/// The values of the key "shape".
enum class ShapeKind { Rectangle, Circle, Triangles, Chain, Oval, Traced, Sheet };

// The smallest scale, on either axis and of either sign, at which the fixtures still follow the
// node.
constexpr float MinScale = 0.01F;

/// What a node's ancestors do to it, below the layer that holds them.
struct Ancestry {
    // Climbs from the parent and stops short of the first layer or the world, so a layer's own
    // transform does not count. Parents turned by 30 and 15 degrees give a rotation of 45.
    Ancestry(const Node& node, const LHGameWorldNode* world) {
        const auto isLayer = [world](const Node* ancestor) {
            return ancestor == world || dynamic_cast<const LHLayerNode*>(ancestor);
        };
        for (const Node* above = node.parent(); above && !isLayer(above); above = above->parent()) {
            // The outer transform goes on the left, so that a point passes through the nearest
            // ancestor first.
            toLayer = above->transformToParent() * toLayer;
            rotation += above->rotation();
            scale = applyScale(above->scale());
        }
    }

    // Works axis by axis and takes no account of rotation: a node of scale (2, 1) below a parent
    // of (3, 1) gets (6, 1).
    Vec2 applyScale(Vec2 own) const { return {own.x * scale.x, own.y * scale.y}; }

    Transform toLayer;
    float rotation = 0;
    Vec2 scale{1, 1};
};

/// Where a node's body belongs.
struct BodyPose {
    // A point at (64, 32) in the layer becomes (2, 1) in metres, and 90 degrees clockwise become
    // minus half pi.
    BodyPose(const Node& node, const Ancestry& ancestry)
        : position(LHUnits::toMeters(ancestry.toLayer.apply(node.position()))),
          angle(LHUnits::toBodyAngle(node.rotation() + ancestry.rotation)) {}

    // A position that is not a number fails the comparisons within, but the angle has no range and
    // needs its own test.
    bool isUsable() const { return LHSafeShapes::isWithinReach(position) && std::isfinite(angle); }

    b2Vec2 position;
    float angle;
};

// Any number but those of the two moving types gives a static body.
b2BodyType toBodyType(int type) {
    return type == b2_kinematicBody || type == b2_dynamicBody ? static_cast<b2BodyType>(type)
                                                              : b2_staticBody;
}

} // namespace

LHPhysicsProtocol::LHPhysicsProtocol(Node* node) : node_(*node) {}

LHPhysicsProtocol::~LHPhysicsProtocol() = default;

Node* LHPhysicsProtocol::LHGetNode(LHPhysicsProtocol* protocol) {
    return protocol ? &protocol->node_ : nullptr;
}

Node* LHPhysicsProtocol::nodeOf(b2Body& body) {
    return reinterpret_cast<Node*>(body.GetUserData().pointer);
}

Node* LHPhysicsProtocol::nodeOf(b2Joint& joint) {
    return reinterpret_cast<Node*>(joint.GetUserData().pointer);
}

b2Body* LHPhysicsProtocol::getBody() const {
    // Once the world is gone, `body_` still holds its old address, so it must not be used without
    // this test.
    return world_ ? body_ : nullptr;
}

void LHPhysicsProtocol::loadPhysicsFromDictionary(const LHDictionary& physics) {
    if (physics.exists()) {
        loadPhysicsFromValueMap(physics.value().asMap());
    }
}

void LHPhysicsProtocol::loadPhysicsFromValueMap(const ValueMap& entry) {
    const LHDictionary physics(entry);
    // On failure `body_` is null or an earlier body that has its own settings, so the rest must
    // not run.
    if (createBody(physics.intForKey("type"))) {
        applyBodySettings(physics);
        createFixtures(physics);
        // Comes last because Box2D takes a body's mass from its fixtures.
        LHBox2dWorld::ensureMass(*body_);
    }
}

void LHPhysicsProtocol::loadBoundary(Vec2 from, Vec2 to) {
    if (createBody(b2_staticBody)) {
        bodyShapes_.push_back(std::make_unique<LHBodyShape>(node_.name(), *body_));
        bodyShapes_.back()->addEdge(from, to);
    }
}

bool LHPhysicsProtocol::createBody(int type) {
    const LHScene* scene = LHScene::of(&node_);
    LHGameWorldNode* world = scene ? scene->getGameWorldNode() : nullptr;
    // Box2D makes no bodies during a step, and a second body would leave the first without an
    // owner here.
    if (!world || world->getBox2dWorld()->IsLocked() || getBody()) {
        return false;
    }
    const Ancestry ancestry(node_, world);
    const BodyPose pose(node_, ancestry);
    if (!pose.isUsable()) {
        return false;
    }
    b2BodyDef definition;
    definition.type = toBodyType(type);
    definition.position = pose.position;
    definition.angle = pose.angle;
    // Stored as a `Node*`, because `nodeOf` casts straight back to that. The address of the
    // `LHPhysicsProtocol` part may differ.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&node_);
    world_ = world;
    body_ = world->getBox2dWorld()->CreateBody(&definition);
    // Must be set before any fixture is made, since `addShape` passes it on. A node of scale 2
    // below a parent of 1.5 records 3.
    previousScale_ = ancestry.applyScale(node_.scale());
    return true;
}

void LHPhysicsProtocol::applyBodySettings(const LHDictionary& physics) {
    body_->SetFixedRotation(physics.boolForKey("fixedRotation"));
    body_->SetGravityScale(physics.floatForKey("gravityScale"));
    body_->SetSleepingAllowed(physics.boolForKey("allowSleep"));
    body_->SetBullet(physics.boolForKey("bullet"));
    // A negative damping would speed the body up instead of slowing it.
    body_->SetAngularDamping(std::max(physics.floatForKey("angularDamping"), 0.0F));
    body_->SetAngularVelocity(physics.floatForKey("angularVelocity"));
    body_->SetLinearDamping(std::max(physics.floatForKey("linearDamping"), 0.0F));
    const Vec2 velocity = physics.pointForKey("linearVelocity");
    body_->SetLinearVelocity({velocity.x, velocity.y});
}

void LHPhysicsProtocol::createFixtures(const LHDictionary& physics) {
    const LHDictionary info = physics.dictForKey("genericFixture");
    // An entry without "shape" takes its fixtures from the sheet. A number outside 0 to 6 matches
    // no case and adds no fixture.
    switch (physics.has("shape") ? ShapeKind(physics.intForKey("shape")) : ShapeKind::Sheet) {
    case ShapeKind::Rectangle:
        addShape(info).addRectangle(node_.contentSize());
        break;
    case ShapeKind::Circle:
        addShape(info).addCircle(node_.contentSize());
        break;
    case ShapeKind::Triangles:
        addShape(info).addTriangles(bodyTriangles());
        break;
    case ShapeKind::Chain: {
        const Outline outline = bodyOutline();
        addShape(info).addChain(outline.points, outline.closed);
        break;
    }
    case ShapeKind::Oval:
        addShape(info).addPolygons(physics.arrayForKey("ovalShape"));
        break;
    case ShapeKind::Traced:
        addShape(info).addPolygons(findTracedFixtures(physics.stringForKey("fixtureUUID")));
        break;
    case ShapeKind::Sheet:
        // Each shape on the sheet brings its own settings, so "genericFixture" is not used here.
        for (const LHDictionary& shape : sheetBody().arrayForKey("shapes").dictionaries()) {
            addShape(shape).addSheetShape(shape);
        }
        break;
    }
}

LHBodyShape& LHPhysicsProtocol::addShape(const LHDictionary& info) {
    return *bodyShapes_.emplace_back(std::make_unique<LHBodyShape>(info, *body_, previousScale_));
}

LHArray LHPhysicsProtocol::findTracedFixtures(const std::string& uuid) const {
    // The scene's polygons win, and the asset is asked only if there are none. The scene is not
    // null here, as `createBody` has just found it.
    const LHArray polygons = LHScene::of(&node_)->tracedFixturesWithUUID(uuid);
    const LHAsset* asset = assetParent();
    return polygons.size() == 0 && asset ? asset->tracedFixturesWithUUID(uuid) : polygons;
}

LHAsset* LHPhysicsProtocol::assetParent() const {
    // The loop ends at a node without a parent before looking at it, so an asset that is in no
    // tree yet does not count.
    for (Node* node = &node_; node->parent(); node = node->parent()) {
        if (auto* asset = dynamic_cast<LHAsset*>(node)) {
            return asset;
        }
    }
    return nullptr;
}

Transform LHPhysicsProtocol::absoluteTransform() const {
    const b2Body* body = getBody();
    if (!body) {
        return {};
    }
    const b2Rot turn = body->GetTransform().q;
    Transform transform{
        {turn.c, turn.s}, {-turn.s, turn.c}, LHUnits::toPoints(body->GetPosition())};
    // Moves the origin so that the content's centre lands on the body. With an unturned body at
    // (2, 1) metres and a content of 40 by 20, the origin goes from (64, 32) to (44, 22).
    transform.origin -= transform.applyToVector(node_.contentSize().center());
    return transform;
}

void LHPhysicsProtocol::visitPhysicsProtocol() {
    const b2Body* body = getBody();
    if (!body) {
        return;
    }
    const Ancestry ancestry(node_, world_);
    // Going by the offset from the centre keeps a centred node exactly on its body.
    const Vec2 offset = node_.anchorInPoints() - node_.contentSize().center();
    const Vec2 inLayer =
        LHUnits::toPoints(body->GetPosition()) + absoluteTransform().applyToVector(offset);
    // Below an ancestor that is scaled to nothing, no position is the right one.
    if (const Vec2 position = ancestry.toLayer.inverse().apply(inLayer); position.isFinite()) {
        updatePosition(position);
    }
    // Takes off what `BodyPose` added: a body at minus half pi is 90 degrees, and below ancestors
    // turned by 30 the node gets 60.
    updateRotation(LHUnits::toNodeRotation(body->GetAngle()) - ancestry.rotation);
}

void LHPhysicsProtocol::updatePhysicsTransform() {
    // Completes a removal that was put off during a step. If the world is locked again,
    // `removeBody` sets the flag once more.
    if (removalPending_) {
        removeBody();
    }
    b2Body* body = getBody();
    if (!body || body->GetWorld()->IsLocked()) {
        return;
    }
    if (const BodyPose pose(node_, Ancestry(node_, world_)); pose.isUsable()) {
        body->SetTransform(pose.position, pose.angle);
        // `SetTransform` does not wake a body, and one left asleep would hang where it was put.
        body->SetAwake(true);
    }
}

void LHPhysicsProtocol::updatePhysicsScale() {
    b2Body* body = getBody();
    if (!body || body->GetWorld()->IsLocked()) {
        return;
    }
    const Vec2 scale = Ancestry(node_, world_).applyScale(node_.scale());
    // A skipped scale is not recorded. If it goes from 2 to 0.005 and then to 3, the fixtures are
    // later scaled straight from 2 to 3.
    if (scale == previousScale_ || std::min(std::abs(scale.x), std::abs(scale.y)) < MinScale) {
        return;
    }
    if (LHBodyShape::rescaleFixtures(*body, previousScale_, scale)) {
        previousScale_ = scale;
        // Box2D measures the fixtures anew only when their body moves.
        body->SetTransform(body->GetPosition(), body->GetAngle());
    }
}

std::vector<RefPtr<Node>> LHPhysicsProtocol::jointList() const {
    b2Body* body = getBody();
    return body ? LHBox2dWorld::jointNodesOf(*body) : std::vector<RefPtr<Node>>();
}

void LHPhysicsProtocol::removeAllAttachedJoints() {
    if (b2Body* body = getBody()) {
        LHBox2dWorld::removeJointNodesOf(*body);
    }
}

void LHPhysicsProtocol::removeBody() {
    b2Body* body = getBody();
    if (!body) {
        return;
    }
    // Done even when the body has to stay for now, so that `nodeOf` no longer leads from it to
    // this node.
    LHBox2dWorld::clearUserData(*body);
    bodyShapes_.clear();
    removalPending_ = body->GetWorld()->IsLocked();
    if (!removalPending_) {
        // `body_` is already null when the world's `removeBody` starts, so code that it calls
        // finds no body here.
        world_->getBox2dWorld()->removeBody(*std::exchange(body_, nullptr));
    }
}

void LHPhysicsProtocol::shouldRemoveBody() {
    // Without a world the body is gone too, so there is nothing to give up.
    if (!world_) {
        return;
    }
    // Comes before the test of `body_`, since contacts queued before an earlier removal may still
    // name the node.
    world_->removeScheduledContactsWithNode(&node_);
    if (body_) {
        LHBox2dWorld::clearUserData(*body_);
        world_->getBox2dWorld()->removeBody(*std::exchange(body_, nullptr));
    }
}
