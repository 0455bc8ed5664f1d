#pragma once

#include "nodes/LHNodeProtocol.h"

/// An engine node class made a level node. `LHAnimatedNode` adds animations to it, and
/// `LHPhysicalNode` a body to that.
template <class Base = engine::Node>
class LHLevelNode : public Base, public LHNodeProtocol {
protected:
    LHLevelNode() : LHNodeProtocol(this) {}

    /// The first steps of loading: the generic keys, into the parent, then anchor and position.
    void loadIntoParent(const LHDictionary& entry, engine::Node* parent) {
        loadGenericInfoFromDictionary(entry);
        parent->addChild(this);
        loadTransformationInfoFromDictionary(entry);
    }
};

/// The body of every `nodeWithDictionary`: makes a `T` and has its public `initWithDictionary`
/// load it into `parent`, which must be in a level scene. Null when that fails.
template <class T>
T* loadLevelNode(const LHDictionary& entry, engine::Node* parent) {
    T* node = engine::make<T>();
    return node->initWithDictionary(entry, parent) ? node : nullptr;
}
