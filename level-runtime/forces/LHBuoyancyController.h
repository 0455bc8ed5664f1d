#pragma once

#include <box2d/b2_math.h>

class b2Body;
class b2Draw;
class b2Fixture;
class b2Shape;

/// Something that applies forces to bodies. No world steps it: its owner does.
class b2Controller {
public:
    virtual ~b2Controller() = default;

    virtual void Apply(b2Body& body) = 0;
    virtual void Draw(b2Draw& /*draw*/) {}
};

/// A fluid behind a straight surface, which lifts and drags the part of a fixture that lies in it.
/// All is in metres, in the world's space.
class LH_b2BuoyancyController : public b2Controller {
public:
    struct WetPart {
        float area = 0;
        b2Vec2 centroid{0, 0};
    };

    /// The part of a shape, placed by the transform, that lies in the fluid. Chains have none. For
    /// an edge it is the triangle with the surface's point nearest the origin, whose area has a
    /// sign.
    WetPart ComputeSubmergedArea(const b2Shape& shape, const b2Transform& transform) const;
    /// Whether the fixture is wet. Only a dynamic body is given forces, and only finite ones.
    bool ApplyToFixture(b2Fixture& fixture) const;
    /// `ApplyToFixture` for every fixture of a dynamic body that is awake.
    void Apply(b2Body& body) override;
    /// Draws the surface.
    void Draw(b2Draw& draw) override;

    /// A point is in the fluid when its dot product with `normal` is below `offset`.
    b2Vec2 normal{0, -1};
    float offset = -1127;
    /// The lift on each square metre is `-density * gravity`.
    float density = 1;
    b2Vec2 gravity{0, 10};
    /// Of the fluid's flow.
    b2Vec2 velocity{0, 0};
    float linearDrag = 2;
    float angularDrag = 1;
};
