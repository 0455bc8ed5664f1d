#pragma once

#include "engine/core/Geometry.h"

#include <string>

class b2Contact;

namespace engine {
class Node;
}

/// One report of two fixtures touching or parting. It holds no references. A game may derive its
/// own records from it.
struct LHContactInfo {
    LHContactInfo() = default;
    LHContactInfo(const LHContactInfo&) = default;
    LHContactInfo(LHContactInfo&&) = default;
    LHContactInfo& operator=(const LHContactInfo&) = default;
    LHContactInfo& operator=(LHContactInfo&&) = default;
    virtual ~LHContactInfo() = default;

    /// Null, as is everything else, in the record of a contact that is not reported.
    engine::Node* nodeA = nullptr;
    engine::Node* nodeB = nullptr;
    /// "userShapeA" or "userShapeB", with identifier 0, for a fixture that the game made itself.
    std::string nodeAShapeName;
    std::string nodeBShapeName;
    int nodeAShapeID = 0;
    int nodeBShapeID = 0;
    /// In the game world node's space. Where Box2D has no point, as for sensors and most ends, it
    /// is midway between the bodies.
    engine::Vec2 contactPoint;
    /// The solver's impulse at that point; 0 for a first touch and for an end.
    float impulse = 0;
    /// Good for telling contacts apart. Box2D may have freed it by the time of the report.
    b2Contact* contact = nullptr;
};
