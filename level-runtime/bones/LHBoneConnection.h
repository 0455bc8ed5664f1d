#pragma once

#include "base/LHDictionary.h"
#include "nodes/LHNodeLink.h"

#include <string>

class LHBone;

/// Pins a node of a rig's `LHBoneNodes` to the bone that owns this connection. The node keeps the
/// place that it has, as seen from the bone, when it is first found; the level file's own measures
/// of that place are therefore not read.
class LHBoneConnection {
public:
    LHBoneConnection(const LHDictionary& description, LHBone& bone);

    /// Null until a node of the name is found, and after it has left the level.
    engine::Node* getConnectedNode();
    /// Takes the node's present place as the one to keep.
    void updateDeltas();
    /// Puts the node in its place on the bone.
    void carryNode();

private:
    LHBone& bone_;
    /// Emptied once the node is found.
    std::string wantedName_;
    LHNodeLink node_;
    /// The node's angle in the world less the bone's, and its anchor in the bone's space.
    float angleDelta_ = 0;
    engine::Vec2 positionDelta_;
};
