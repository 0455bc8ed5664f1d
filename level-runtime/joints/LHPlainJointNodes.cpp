/*
 * Turns level entries into Box2D joint definitions, one `createJoint` for each kind. Each reads
 * its own keys, places the anchors by the bodies as they stand at that moment, and hands the
 * definition to `setJoint`. Unusable entries return before that and leave the node without a
 * joint. Directions need care: the slide axes are reversed, so the limits and motor of a prismatic
 * joint change sign with them.
 */
#include "joints/LHPlainJointNodes.h"

#include "physics/LHUnits.h"
#include "scene/LHScene.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <optional>

using namespace engine;
using LHUnits::toMeters;

namespace {

// Motor speeds in the entry are turns per second, while Box2D wants radians per second.
constexpr float RadiansPerTurn = 2 * Pi;

b2Vec2 worldAnchor(const b2Body* body, Vec2 localAnchor) {
    return body->GetWorldPoint(toMeters(localAnchor));
}

/// A force, a frequency or a damping ratio, none of which can be negative.
float amount(const LHDictionary& entry, std::string_view key) {
    return std::max(entry.floatForKey(key), 0.0F);
}

/// The opposite of the entry's axis, once its y is turned upwards; nothing for an empty one.
std::optional<b2Vec2> reversedAxis(const LHDictionary& entry) {
    // An axis of (3, 4) with y down is (3, -4) with y up, and its opposite is (-3, 4), which is
    // normalized to (-0.6, 0.8).
    const Vec2 axis = entry.pointForKey("axis");
    b2Vec2 reversed{-axis.x, axis.y};
    return reversed.Normalize() > 0 ? std::optional(reversed) : std::nullopt;
}

// Box2D accepts no other joint types in a gear. The null test comes first because a joint that was
// not found arrives here as null.
bool canBeGeared(b2Joint* joint) {
    return joint && (joint->GetType() == e_revoluteJoint || joint->GetType() == e_prismaticJoint) &&
           joint->GetBodyB()->GetType() == b2_dynamicBody;
}

} // namespace

void LHDistanceJointNode::createJoint(const LHDictionary& entry, const End& a, const End& b) {
    b2DistanceJointDef joint;
    joint.Initialize(a.body(), b.body(), worldAnchor(a.body(), a.localAnchor()),
                     worldAnchor(b.body(), b.localAnchor()));
    // This reads the masses of both bodies, so it must follow `Initialize`. Two bodies of 2 kg
    // have an effective mass of 1 kg, and a frequency of 1 then gives a stiffness of about 39.5. A
    // frequency of 0 gives no stiffness and leaves the rod rigid.
    b2LinearStiffness(joint.stiffness, joint.damping, amount(entry, "frequency"),
                      amount(entry, "dampingRatio"), joint.bodyA, joint.bodyB);
    if (joint.stiffness > 0) {
        // `Initialize` has pinned both limits to the length, which would keep the spring rigid.
        joint.minLength = 0;
        joint.maxLength = EndlessLength;
    }
    setJoint(joint);
}

void LHGearJointNode::createJoint(const LHDictionary& entry, const End& a, const End& b) {
    b2GearJointDef joint;
    joint.bodyA = a.body();
    joint.bodyB = b.body();
    // Both joints must exist by now. `lateLoading` has already marked this node as connected, so a
    // gear that is not made here is not tried again.
    joint.joint1 = findConnectedJoint(entry.stringForKey("jointAUUID"));
    joint.joint2 = findConnectedJoint(entry.stringForKey("jointBUUID"));
    joint.ratio = entry.floatForKey("gearRatio");
    // What a gear really joins is the second body of each joint.
    if (canBeGeared(joint.joint1) && canBeGeared(joint.joint2) &&
        joint.joint1->GetBodyB() != joint.joint2->GetBodyB()) {
        setJoint(joint);
    }
}

b2Joint* LHGearJointNode::findConnectedJoint(const std::string& uuid) const {
    if (uuid.empty()) {
        return nullptr;
    }
    const LHNodeProtocol* holder = LHGetNodeProtocol(parent());
    // The scene stands in only when the parent is no level node. Unlike `findNode`, this does not
    // go on to the scene after a miss.
    const LHNodeProtocol* root = holder ? holder : LHScene::of(this);
    // The cast gives null both for a missing node and for one that is no joint.
    const auto* node = dynamic_cast<LHJointsProtocol*>(root->getChildNodeWithUUID(uuid));
    return node ? node->getJoint() : nullptr;
}

void LHPrismaticJointNode::createJoint(const LHDictionary& entry, const End& a, const End& b) {
    const std::optional<b2Vec2> axis = reversedAxis(entry);
    if (!axis) {
        return;
    }
    b2PrismaticJointDef joint;
    // Both bodies are held at A's anchor, and the present pose becomes translation 0.
    joint.Initialize(a.body(), b.body(), worldAnchor(a.body(), a.localAnchor()), *axis);
    // The limits and the speed are reversed like the axis.
    const float first = -toMeters(entry.floatForKey("lowerTranslation"));
    const float second = -toMeters(entry.floatForKey("upperTranslation"));
    joint.enableLimit = entry.boolForKey("enablePrismaticLimit");
    // Changing the sign swaps the order: limits of -1 and 3 metres become 1 and -3, so they are
    // sorted into -3 and 1. Box2D needs the lower one first.
    joint.lowerTranslation = std::min(first, second);
    joint.upperTranslation = std::max(first, second);
    joint.enableMotor = entry.boolForKey("enablePrismaticMotor");
    joint.maxMotorForce = amount(entry, "maxMotorForce");
    joint.motorSpeed = -entry.floatForKey("prismaticMotorSpeed");
    setJoint(joint);
}

void LHPulleyJointNode::createJoint(const LHDictionary& entry, const End& a, const End& b) {
    const float ratio = entry.floatForKey("ratio");
    // Box2D asserts that the ratio is greater than this.
    if (ratio <= b2_epsilon) {
        return;
    }
    // The ground anchors are offsets from the design's origin, so its place in the scene is added
    // to them.
    const Vec2 topLeft = LHScene::of(this)->pointFromDesignUnits({0, 0});
    const auto groundAnchor = [&](std::string_view key) {
        return toMeters(topLeft + entry.upwardPointForKey(key));
    };
    b2PulleyJointDef joint;
    // The present distances set the rope's length. With sides of 3 and 2 metres and a ratio of 2,
    // Box2D keeps A + 2 * B at 7, so B shortens by 1 when A grows by 2.
    joint.Initialize(a.body(), b.body(), groundAnchor("groundAnchorA"),
                     groundAnchor("groundAnchorB"), worldAnchor(a.body(), a.localAnchor()),
                     worldAnchor(b.body(), b.localAnchor()), ratio);
    setJoint(joint);
}

void LHRevoluteJointNode::createJoint(const LHDictionary& entry, const End& a, const End& b) {
    b2RevoluteJointDef joint;
    joint.Initialize(a.body(), b.body(), worldAnchor(a.body(), a.localAnchor()));
    const float first = LHUnits::toBodyAngle(entry.floatForKey("lowerAngle"));
    const float second = LHUnits::toBodyAngle(entry.floatForKey("upperAngle"));
    joint.enableLimit = entry.boolForKey("enableLimit");
    // Sorted after the conversion, because a change of the turning direction swaps the two limits.
    joint.lowerAngle = std::min(first, second);
    joint.upperAngle = std::max(first, second);
    joint.enableMotor = entry.boolForKey("enableMotor");
    joint.maxMotorTorque = amount(entry, "maxMotorTorque");
    // Box2D turns counter-clockwise for positive speeds, hence the sign: 0.5 turns become about
    // -3.14 radians per second.
    joint.motorSpeed = -entry.floatForKey("motorSpeed") * RadiansPerTurn;
    setJoint(joint);
}

void LHWeldJointNode::createJoint(const LHDictionary& entry, const End& a, const End& b) {
    b2WeldJointDef joint;
    joint.Initialize(a.body(), b.body(), worldAnchor(a.body(), a.localAnchor()));
    // Only the angle becomes springy; the anchor points stay together. With a frequency of 0 the
    // angle is rigid too.
    b2AngularStiffness(joint.stiffness, joint.damping, amount(entry, "frequency"),
                       amount(entry, "dampingRatio"), joint.bodyA, joint.bodyB);
    setJoint(joint);
}

void LHWheelJointNode::createJoint(const LHDictionary& entry, const End& a, const End& b) {
    const std::optional<b2Vec2> axis = reversedAxis(entry);
    if (!axis) {
        return;
    }
    b2WheelJointDef joint;
    joint.Initialize(a.body(), b.body(), worldAnchor(a.body(), a.localAnchor()), *axis);
    joint.enableMotor = entry.boolForKey("enableWheelMotor");
    joint.maxMotorTorque = amount(entry, "wheelMaxMotorForce");
    // Not negated, unlike the revolute motor: 2 turns become about 12.57 radians per second
    // counter-clockwise.
    joint.motorSpeed = entry.floatForKey("wheelMotorSpeed") * RadiansPerTurn;
    // The spring works along the axis. It is worked out from the masses, so the bodies must be set
    // first.
    b2LinearStiffness(joint.stiffness, joint.damping, amount(entry, "wheelFrequencyHz"),
                      amount(entry, "wheelDampingRatio"), joint.bodyA, joint.bodyB);
    setJoint(joint);
}
