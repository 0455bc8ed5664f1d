#pragma once

#include "base/LHDictionary.h"

#include <box2d/b2_fixture.h>

#include <span>
#include <string>
#include <vector>

/// One shape of a level file, which may take several fixtures. It is their user data, and names
/// them in contact reports. The node of the body owns it.
///
/// Geometry is given in points, and multiplied by `scale`. What Box2D could not take is dropped
/// without a word.
class LHBodyShape {
public:
    /// `info` holds the name, the identifier, the material and the collision filter.
    LHBodyShape(const LHDictionary& info, b2Body& body, engine::Vec2 scale);
    /// A shape with Box2D's default material and filter.
    LHBodyShape(std::string name, b2Body& body);
    ~LHBodyShape();
    LHBodyShape(const LHBodyShape&) = delete;
    LHBodyShape& operator=(const LHBodyShape&) = delete;

    /// Whether the object is a body shape that lives. Any address may be asked about.
    static bool isLHBodyShape(const void* object);
    /// The shape whose fixture it is; null for null, and for a fixture that the game made itself,
    /// whatever its user data.
    static LHBodyShape* shapeForb2Fixture(b2Fixture* fixture);
    /// Whether the fixture is the reverse winding of a chain, which only makes the chain solid
    /// from its other side; see `LHBox2dWorld`.
    static bool isBackOfChain(b2Fixture* fixture);

    /// Whether a level's polygon counts: 3 to 8 vertices, counter-clockwise, three of them apart.
    static bool LHValidateCentroid(std::span<const b2Vec2> vertices);

    /// Takes the body's fixtures from one scale to another, and leaves its mass as it is. Changes
    /// nothing, and returns false, when one of them would not survive that.
    static bool rescaleFixtures(b2Body& body, engine::Vec2 from, engine::Vec2 to);

    const std::string& getShapeName() const { return shapeName_; }
    int getShapeID() const { return shapeID_; }

    /// Both are centred on the body's origin; the circle is as wide as `size`.
    void addRectangle(engine::Size size);
    void addCircle(engine::Size size);
    /// A list of lists of points, y down.
    void addPolygons(const LHArray& polygons);
    /// The "points", or else the "center" and "radius", of a sheet's shape, in its pixels.
    void addSheetShape(const LHDictionary& shape);
    /// Every three points are one triangle.
    void addTriangles(std::span<const engine::Vec2> points);
    /// Chains and edges are solid from both sides.
    void addChain(std::span<const engine::Vec2> points, bool closed);
    void addEdge(engine::Vec2 from, engine::Vec2 to);

private:
    b2Vec2 toBodySpace(engine::Vec2 point) const;
    void addPolygons(const LHArray& polygons, float unitsPerPoint);
    b2Fixture* addFixture(const b2Shape& shape);

    std::string shapeName_;
    int shapeID_ = 0;
    b2Body& body_;
    engine::Vec2 scale_{1, 1};
    b2FixtureDef definition_;
    std::vector<const b2Fixture*> backsOfChains_;
};
