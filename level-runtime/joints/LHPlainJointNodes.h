#pragma once

#include "joints/LHJointNode.h"

// The seven kinds of joint that draw nothing.

/// A rod between the two anchors; with a "frequency", a spring.
class LHDistanceJointNode : public LHJointKind<LHDistanceJointNode> {
public:
    bool isDistanceJointNode() const override { return true; }

private:
    void createJoint(const LHDictionary& entry, const End& a, const End& b) override;
};

/// Couples two revolute or prismatic joints that come before it in the level file. It ends with
/// either of them.
class LHGearJointNode : public LHJointKind<LHGearJointNode> {
public:
    bool isGearJointNode() const override { return true; }

private:
    void createJoint(const LHDictionary& entry, const End& a, const End& b) override;
    b2Joint* findConnectedJoint(const std::string& uuid) const;
};

/// A slide along an axis, which may have limits and a motor.
class LHPrismaticJointNode : public LHJointKind<LHPrismaticJointNode> {
public:
    bool isPrismaticJointNode() const override { return true; }

private:
    void createJoint(const LHDictionary& entry, const End& a, const End& b) override;
};

/// A line from anchor A over two fixed points to anchor B.
class LHPulleyJointNode : public LHJointKind<LHPulleyJointNode> {
public:
    bool isPulleyJointNode() const override { return true; }

private:
    void createJoint(const LHDictionary& entry, const End& a, const End& b) override;
};

/// A hinge at anchor A. Its limits and its motor are node B's turn against node A, clockwise.
class LHRevoluteJointNode : public LHJointKind<LHRevoluteJointNode> {
public:
    bool isRevoluteJointNode() const override { return true; }

private:
    void createJoint(const LHDictionary& entry, const End& a, const End& b) override;
};

/// Holds two bodies together at anchor A; with a "frequency", it bends.
class LHWeldJointNode : public LHJointKind<LHWeldJointNode> {
public:
    bool isWeldJointNode() const { return true; }

private:
    void createJoint(const LHDictionary& entry, const End& a, const End& b) override;
};

/// An axle at anchor A on a sprung slide. Its motor turns node B counter-clockwise.
class LHWheelJointNode : public LHJointKind<LHWheelJointNode> {
public:
    bool isWheelJointNode() const override { return true; }

private:
    void createJoint(const LHDictionary& entry, const End& a, const End& b) override;
};
