#pragma once

#include "forces/LHPushingNode.h"

/// An invisible area, as large as its content size, that gives the bodies in it an impulse each
/// frame: all in one direction, or towards its centre and harder near it.
class LHGravityArea : public LHPushingNode {
public:
    static LHGravityArea* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    virtual bool initWithDictionary(const LHDictionary& entry, engine::Node* parent);
    bool isGravityArea() const override { return true; }

    bool isRadial() const { return radial_; }
    /// Of an area that is not radial; its length multiplies the force.
    engine::Vec2 getDirection() const { return direction_; }
    /// A negative one pushes away from a radial area's centre.
    float getForce() const { return force_; }
    /// The area in the game world node's space.
    engine::Rect globalRect() const;

private:
    void push(b2Body& body) override;
    /// In kilogram points a second; nothing outside the area.
    std::optional<engine::Vec2> impulseAt(engine::Vec2 point) const;

    bool radial_ = false;
    engine::Vec2 direction_;
    float force_ = 0;
};
