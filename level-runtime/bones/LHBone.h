#pragma once

#include "bones/LHBoneConnection.h"
#include "nodes/LHAnimatedNode.h"

/// Holds the sprites that the bones of a rig carry; it lies somewhere below the root bone.
class LHBoneNodes : public LHLevelNode<> {
public:
    static LHBoneNodes* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool isBoneNodes() const override { return true; }
};

/// A bone of a rig. Moving or turning it carries its sprites, and those of the bones below it.
class LHBone : public LHAnimatedNode<> {
public:
    static LHBone* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool isBone() const override { return true; }

    /// A pose turns a rigid bone, but never moves it.
    bool isRigid() const { return rigid_; }
    bool isRoot() const;
    LHBone* getRootBone();
    /// The rig's first container of sprites, or null.
    LHBoneNodes* getRootBoneNodes();

    void setPosition(engine::Vec2 position) override;
    void setRotation(float degrees) override;
    void transformConnectedSprites();

private:
    bool rigid_ = false;
    std::vector<LHBoneConnection> connections_;
};
