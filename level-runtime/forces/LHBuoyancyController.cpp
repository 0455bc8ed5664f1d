/*
 * Works out which part of a shape lies behind a straight fluid surface and turns its area and
 * centroid into lift, drag and a braking torque. `Apply` goes through a body's fixtures,
 * `ApplyToFixture` asks `ComputeSubmergedArea` for the wet part, and that picks the clipping for
 * the shape's type. Lift and drag act at the wet part's centroid, so a body that is half in the
 * fluid can be turned as well as lifted. The normal must have length 1, or heights are not
 * distances.
 */
#include "forces/LHBuoyancyController.h"

#include <box2d/box2d.h>

#include <vector>

namespace {

using WetPart = LH_b2BuoyancyController::WetPart;

constexpr float DrawnSurfaceReach = 1000;

struct Surface {
    /// Negative in the fluid.
    float heightOf(b2Vec2 point) const { return b2Dot(normal, point) - offset; }

    /// Where the line from a point on one side to a point on the other passes through.
    b2Vec2 crossing(b2Vec2 from, b2Vec2 to) const {
        // Heights of 1 and -3 give 1 / 4, a quarter of the way. The two must differ, which holds
        // for the callers since one point is wet and the other is not.
        return from + heightOf(from) / (heightOf(from) - heightOf(to)) * (to - from);
    }

    b2Vec2 normal;
    float offset;
};

WetPart triangle(b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    // The area is positive when the corners run counterclockwise, as those of a Box2D polygon do.
    return {b2Cross(b - a, c - a) / 2, (1.0F / 3) * (a + b + c)};
}

WetPart wetPart(const b2CircleShape& circle, const b2Transform& transform, const Surface& surface) {
    const b2Vec2 center = b2Mul(transform, circle.m_p);
    const float radius = circle.m_radius;
    const float depth = -surface.heightOf(center);
    if (depth < b2_epsilon - radius) {
        return {};
    }
    if (depth > radius) {
        return {b2_pi * radius * radius, center};
    }
    const float halfChord = std::sqrt(radius * radius - depth * depth);
    const float area =
        radius * radius * (std::asin(depth / radius) + b2_pi / 2) + depth * halfChord;
    // Moves the centroid from the circle's centre into the fluid. At depth 0 and radius 1 the area
    // is pi / 2 and the shift -2 / (1.5 * pi), about -0.42.
    const float shift = -2 * halfChord * halfChord * halfChord / (3 * area);
    return {area, center + shift * surface.normal};
}

WetPart wetPart(const b2PolygonShape& polygon, const b2Transform& transform,
                const Surface& surface) {
    // In the body's space, where the numbers are small.
    const Surface local{b2MulT(transform.q, surface.normal), -surface.heightOf(transform.p)};
    const auto isWet = [&local](b2Vec2 point) { return local.heightOf(point) < 0; };
    std::vector<b2Vec2> outline;
    for (int index = 0; index < polygon.m_count; ++index) {
        const b2Vec2 corner = polygon.m_vertices[index];
        const b2Vec2 next = polygon.m_vertices[(index + 1) % polygon.m_count];
        if (isWet(corner)) {
            outline.push_back(corner);
        }
        if (isWet(corner) != isWet(next)) {
            // Corners and crossings go in along the outline's order, so the result is convex again
            // and the fan of triangles below covers it exactly.
            outline.push_back(local.crossing(corner, next));
        }
    }

    float area = 0;
    b2Vec2 moment{0, 0};
    for (std::size_t last = 2; last < outline.size(); ++last) {
        const WetPart part = triangle(outline[0], outline[last - 1], outline[last]);
        area += part.area;
        moment += part.area * part.centroid;
    }
    // Fewer than three points leave the area at 0, and the test keeps that from being divided by.
    return area > 0 ? WetPart{area, b2Mul(transform, (1 / area) * moment)} : WetPart();
}

WetPart wetPart(const b2EdgeShape& edge, const b2Transform& transform, const Surface& surface) {
    const b2Vec2 a = b2Mul(transform, edge.m_vertex1);
    const b2Vec2 b = b2Mul(transform, edge.m_vertex2);
    const bool isDryA = surface.heightOf(a) > 0;
    const bool isDryB = surface.heightOf(b) > 0;
    if (isDryA && isDryB) {
        return {};
    }
    return triangle(surface.offset * surface.normal, isDryA ? surface.crossing(a, b) : a,
                    isDryB ? surface.crossing(a, b) : b);
}

} // namespace

WetPart LH_b2BuoyancyController::ComputeSubmergedArea(const b2Shape& shape,
                                                      const b2Transform& transform) const {
    const Surface surface{normal, offset};
    switch (shape.GetType()) {
    case b2Shape::e_circle:
        return wetPart(static_cast<const b2CircleShape&>(shape), transform, surface);
    case b2Shape::e_polygon:
        return wetPart(static_cast<const b2PolygonShape&>(shape), transform, surface);
    case b2Shape::e_edge:
        return wetPart(static_cast<const b2EdgeShape&>(shape), transform, surface);
    default:
        return {};
    }
}

bool LH_b2BuoyancyController::ApplyToFixture(b2Fixture& fixture) const {
    b2Body& body = *fixture.GetBody();
    const auto [area, centroid] = ComputeSubmergedArea(*fixture.GetShape(), body.GetTransform());
    // Written as a negation so that an area that is no number is refused too, along with an edge's
    // negative one.
    if (!(area >= b2_epsilon)) {
        return false;
    }
    // An area of 2 with density 1 and gravity (0, 10) gives a lift of (0, -20).
    const b2Vec2 lift = -density * area * gravity;
    const b2Vec2 drag =
        -linearDrag * area * (body.GetLinearVelocityFromWorldPoint(centroid) - velocity);
    if (const b2Vec2 force = lift + drag; force.IsValid()) {
        body.ApplyForce(force, centroid, true);
    }
    // A body without mass makes this no number.
    const float torque =
        -body.GetInertia() / body.GetMass() * area * body.GetAngularVelocity() * angularDrag;
    if (b2IsValid(torque)) {
        body.ApplyTorque(torque, true);
    }
    return true;
}

void LH_b2BuoyancyController::Apply(b2Body& body) {
    if (!body.IsAwake() || body.GetType() != b2_dynamicBody) {
        return;
    }
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ApplyToFixture(*fixture);
    }
}

void LH_b2BuoyancyController::Draw(b2Draw& draw) {
    const b2Vec2 middle = offset * normal;
    // A quarter turn of the normal, made 1000 long, so the segment runs 1000 metres to either
    // side.
    const b2Vec2 along = b2Cross(normal, DrawnSurfaceReach);
    draw.DrawSegment(middle + along, middle - along, b2Color(0, 0, 0.8F));
}
