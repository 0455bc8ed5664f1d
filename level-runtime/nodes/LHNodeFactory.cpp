/*
 * Turns a level entry into a node by looking its type name up in a table of creation functions. A
 * creation function that the game supplies for the entry takes precedence, and then the type name
 * need not be in the table at all. The functions are handed the parent, and nothing here adds the
 * node to it. Joints are also queued with the scene, for a second step once the whole level
 * exists.
 */
#include "base/LHUtils.h"
#include "bones/LHBone.h"
#include "camera/LHCamera.h"
#include "camera/LHParallax.h"
#include "engine/core/Text.h"
#include "forces/LHGravityArea.h"
#include "forces/LHWater.h"
#include "joints/LHPlainJointNodes.h"
#include "joints/LHRopeJointNode.h"
#include "nodes/LHAsset.h"
#include "nodes/LHLayerNode.h"
#include "nodes/LHNode.h"
#include "nodes/LHSprite.h"
#include "scene/LHGameWorldNode.h"
#include "scene/LHScene.h"
#include "shapes/LHBezier.h"
#include "shapes/LHShape.h"

#include <algorithm>

using namespace engine;

namespace {

struct NodeType {
    std::string_view name;
    Node* (*create)(const LHDictionary& entry, Node* parent);
};

// Gives the `nodeWithDictionary` functions, whose return types differ, one signature, so that a
// single table can hold them.
template <class T>
Node* load(const LHDictionary& entry, Node* parent) {
    return T::nodeWithDictionary(entry, parent);
}

// Names must match exactly. Some differ from their classes: "LHWaves" makes an `LHWater` and
// "LHTexturedShape" an `LHShape`.
constexpr NodeType NodeTypes[] = {
    {"LHGameWorldNode", load<LHGameWorldNode>},
    {"LHBackUINode", load<LHBackUINode>},
    {"LHUINode", load<LHUINode>},
    {"LHSprite", load<LHSprite>},
    {"LHNode", load<LHNode>},
    {"LHAsset", load<LHAsset>},
    {"LHBone", load<LHBone>},
    {"LHBoneNodes", load<LHBoneNodes>},
    {"LHCamera", load<LHCamera>},
    {"LHBezier", load<LHBezier>},
    {"LHTexturedShape", load<LHShape>},
    {"LHParallax", load<LHParallax>},
    {"LHParallaxLayer", load<LHParallaxLayer>},
    {"LHWaves", load<LHWater>},
    {"LHAreaGravity", load<LHGravityArea>},
    {"LHRopeJoint", load<LHRopeJointNode>},
    {"LHRevoluteJoint", load<LHRevoluteJointNode>},
    {"LHDistanceJoint", load<LHDistanceJointNode>},
    {"LHWeldJoint", load<LHWeldJointNode>},
    {"LHPrismaticJoint", load<LHPrismaticJointNode>},
    {"LHWheelJoint", load<LHWheelJointNode>},
    {"LHPulleyJoint", load<LHPulleyJointNode>},
    {"LHGearJoint", load<LHGearJointNode>},
};

/// The game's own creation function for the entry; empty when it asks for none or gets none.
LHScene::NodeCreator findSubclass(const LHDictionary& entry, LHScene& scene) {
    const std::string subclass = entry.stringForKey("subclassNodeType");
    if (subclass.empty()) {
        return nullptr;
    }
    const std::string type = entry.stringForKey("nodeType");
    LHScene::NodeCreator create = scene.createNodeObjectForSubclassWithName(subclass, type);
    if (!create) {
        // Not fatal: the empty result lets the caller fall back to the table.
        LHUtils::printWarning(
            format("\n\nWARNING: Expected a class of type %s subclassed from %s but nothing was "
                   "returned. Check your \"createNodeObjectForSubclassWithName\" method and make "
                   "sure you return a valid creation function.\n\n",
                   subclass.c_str(), type.c_str()));
    }
    return create;
}

} // namespace

Node* LHNodeProtocol::createLHNodeWithDictionary(const LHDictionary& entry, Node* parent) {
    LHScene* scene = LHScene::of(parent);
    if (!scene) {
        return nullptr;
    }
    const std::string name = entry.stringForKey("nodeType");
    const NodeType* type = std::ranges::find(NodeTypes, name, &NodeType::name);
    const bool isKnown = type != std::end(NodeTypes);
    const LHScene::NodeCreator subclass = findSubclass(entry, *scene);
    if (!subclass && !isKnown) {
        LHUtils::printWarning("UNKNOWN NODE TYPE " + name + "\n");
        return nullptr;
    }

    // `type` may be the table's end here, but only when `subclass` is set, and then it is not
    // dereferenced.
    Node* node = subclass ? subclass(entry, parent) : type->create(entry, parent);
    // The cast gives null for a null node, so a failed creation is not queued. A joint from the
    // table is queued but reported as null, while one from the game's own function is both queued
    // and returned.
    if (dynamic_cast<LHJointsProtocol*>(node)) {
        scene->addLateLoadingNode(node);
        return subclass ? node : nullptr;
    }
    return node;
}
