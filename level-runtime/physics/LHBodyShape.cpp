/*
 * Turns the shapes of a level into Box2D fixtures on one body. The add methods bring points into
 * metres and the body's scale, let LHSafeShapes build or refuse the geometry, and hand what is
 * left to addFixture, which marks the fixture with this object's address. A registry of living
 * objects lets that address be checked when a contact or the world's filter comes back with a
 * fixture. Changing the scale of a body that already has fixtures is a separate path, which tests
 * the whole body before it writes anything.
 */
#include "physics/LHBodyShape.h"

#include "engine/scene/Director.h"
#include "physics/LHSafeShapes.h"
#include "physics/LHUnits.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_edge_shape.h>

#include <algorithm>
#include <unordered_set>

using namespace engine;

namespace {

// In square metres: two vertices less than about 0.022 m apart count as one.
constexpr float MinVertexDistanceSquared = 0.0005F;
/// Below this a mass would round to nothing, and its inverse overflow.
constexpr float MinDensity = 1e-6F;

void loadFixtureDefFromInfo(b2FixtureDef& definition, const LHDictionary& info) {
    const float density = info.floatForKey("density");
    // The comparison is written so that a NaN density becomes 0 too, like a negative one.
    definition.density = density >= MinDensity ? density : 0;
    definition.friction = std::max(info.floatForKey("friction"), 0.0F);
    definition.restitution = info.floatForKey("restitution");
    definition.isSensor = info.boolForKey("sensor");
    // Box2D's filter has 16 bits, so only the low ones are kept: -1 becomes 65535, which is every
    // category.
    definition.filter.categoryBits = static_cast<uint16>(info.intForKey("category"));
    definition.filter.maskBits = static_cast<uint16>(info.intForKey("mask"));
}

b2Vec2 scaled(b2Vec2 vertex, Vec2 factor) {
    return {vertex.x * factor.x, vertex.y * factor.y};
}

/// The body shapes that exist, so that a fixture's user data can be told for one. Never destroyed:
/// a scene that a static object holds may let its shapes go after every other static.
std::unordered_set<const void*>& liveShapes() {
    static auto* const shapes = new std::unordered_set<const void*>;
    return *shapes;
}

// Try only finds out whether a shape would survive the factor; Apply writes the result.
enum class Rescale { Try, Apply };

// An empty replacement means that LHSafeShapes refused the geometry. The shape is then left alone
// and the refusal is passed up.
template <class Shape>
bool replace(Shape& shape, const std::optional<Shape>& replacement, Rescale mode) {
    if (replacement && mode == Rescale::Apply) {
        shape = *replacement;
    }
    return replacement.has_value();
}

// Built anew instead of scaled in place, because a polygon also stores normals and a centroid that
// follow from its vertices.
bool rescale(b2PolygonShape& polygon, Vec2 factor, Rescale mode) {
    std::vector<b2Vec2> vertices;
    for (const b2Vec2 vertex : std::span(polygon.m_vertices, polygon.m_count)) {
        vertices.push_back(scaled(vertex, factor));
    }
    return replace(polygon, LHSafeShapes::polygon(vertices), mode);
}

bool rescale(b2CircleShape& circle, Vec2 factor, Rescale mode) {
    return replace(circle, LHSafeShapes::circle(circle.m_p, circle.m_radius * factor.x), mode);
}

bool rescale(b2ChainShape& chain, Vec2 factor, Rescale mode) {
    const std::span vertices(chain.m_vertices, chain.m_count);
    // Apply does no check of its own and relies on the Try pass before it. The vertices are
    // written in place, in the array that the chain owns.
    if (mode == Rescale::Apply) {
        for (b2Vec2& vertex : vertices) {
            vertex = scaled(vertex, factor);
        }
        // The neighbours beyond both ends must move along, since Box2D uses them to smooth
        // collisions at the chain's end vertices.
        chain.m_prevVertex = scaled(chain.m_prevVertex, factor);
        chain.m_nextVertex = scaled(chain.m_nextVertex, factor);
        return true;
    }
    return std::ranges::all_of(vertices, [factor](b2Vec2 vertex) {
        return LHSafeShapes::isWithinReach(scaled(vertex, factor));
    });
}

bool rescale(b2Shape& shape, Vec2 factor, Rescale mode) {
    switch (shape.GetType()) {
    case b2Shape::e_polygon:
        return rescale(static_cast<b2PolygonShape&>(shape), factor, mode);
    case b2Shape::e_circle:
        return rescale(static_cast<b2CircleShape&>(shape), factor, mode);
    case b2Shape::e_chain:
        return rescale(static_cast<b2ChainShape&>(shape), factor, mode);
    default:
        return true;
    }
}

bool rescale(b2Body& body, Vec2 factor, Rescale mode) {
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!rescale(*fixture->GetShape(), factor, mode)) {
            return false;
        }
    }
    return true;
}

} // namespace

LHBodyShape::LHBodyShape(const LHDictionary& info, b2Body& body, Vec2 scale)
    : shapeName_(info.stringForKey("name")), shapeID_(info.intForKey("shapeID")), body_(body),
      scale_(scale) {
    // Loaded once; addFixture copies it for each fixture of this shape.
    loadFixtureDefFromInfo(definition_, info);
    liveShapes().insert(this);
}

LHBodyShape::LHBodyShape(std::string name, b2Body& body)
    : shapeName_(std::move(name)), body_(body) {
    liveShapes().insert(this);
}

LHBodyShape::~LHBodyShape() {
    liveShapes().erase(this);
}

// Only the address is compared and nothing is read through it, so it may belong to an object that
// is gone.
bool LHBodyShape::isLHBodyShape(const void* object) {
    return liveShapes().contains(object);
}

LHBodyShape* LHBodyShape::shapeForb2Fixture(b2Fixture* fixture) {
    // The user data is a bare integer that a game may have set to anything, so it is looked up in
    // the registry before it is used as a shape. A null fixture gives a null address, which is
    // never registered.
    auto* shape =
        fixture ? reinterpret_cast<LHBodyShape*>(fixture->GetUserData().pointer) : nullptr;
    return isLHBodyShape(shape) ? shape : nullptr;
}

bool LHBodyShape::isBackOfChain(b2Fixture* fixture) {
    const LHBodyShape* shape = shapeForb2Fixture(fixture);
    return shape &&
           std::ranges::find(shape->backsOfChains_, fixture) != shape->backsOfChains_.end();
}

bool LHBodyShape::LHValidateCentroid(std::span<const b2Vec2> vertices) {
    if (vertices.size() > b2_maxPolygonVertices) {
        return false;
    }
    float area = 0;
    std::vector<b2Vec2> distinct;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const b2Vec2 vertex = vertices[index];
        // The shoelace formula, whose sign tells the winding. The corners (0,0), (1,0), (0,1) give
        // 0.5 and pass; in the opposite order they give -0.5 and fail. The modulo joins the last
        // vertex to the first, and is not reached for an empty list.
        area += b2Cross(vertex, vertices[(index + 1) % vertices.size()]) / 2;
        if (std::ranges::none_of(distinct, [vertex](b2Vec2 other) {
                return b2DistanceSquared(vertex, other) < MinVertexDistanceSquared;
            })) {
            distinct.push_back(vertex);
        }
    }
    return area >= b2_epsilon && distinct.size() > 2;
}

bool LHBodyShape::rescaleFixtures(b2Body& body, Vec2 from, Vec2 to) {
    // The fixtures already carry the old scale, so only the ratio is applied: from (2, 2) to (3,
    // 1) is a factor of (1.5, 0.5).
    const Vec2 factor{to.x / from.x, to.y / from.y};
    // Every fixture is tried before the first is altered. In a single pass, a refusal by a later
    // fixture would leave the earlier ones at the new scale.
    return rescale(body, factor, Rescale::Try) && rescale(body, factor, Rescale::Apply);
}

void LHBodyShape::addRectangle(Size size) {
    if (const auto box = LHSafeShapes::box(toBodySpace({size.width, size.height}))) {
        addFixture(*box);
    }
}

void LHBodyShape::addCircle(Size size) {
    // Half the width is the radius; the height plays no part.
    if (const auto circle = LHSafeShapes::circle(b2Vec2_zero, toBodySpace(size.center()).x)) {
        addFixture(*circle);
    }
}

void LHBodyShape::addPolygons(const LHArray& polygons) {
    addPolygons(polygons, 1);
}

void LHBodyShape::addSheetShape(const LHDictionary& shape) {
    // Sheets are measured in pixels: at a content scale of 2, a point at 100 pixels lies at 50
    // points.
    const float pixelsPerPoint = Director::instance().contentScale();
    if (shape.has("points")) {
        addPolygons(shape.arrayForKey("points"), pixelsPerPoint);
        return;
    }
    const Vec2 center = shape.pointForKey("center") / pixelsPerPoint;
    // A circle cannot become an ellipse, so the smaller scale decides. With a radius of 40 pixels,
    // a content scale of 2 and a scale of (2, -0.5), it is 40 / 2 * 0.5 = 10 points. The radius
    // does not pass through toBodySpace, which is why the scale is applied here.
    const float radius = shape.floatForKey("radius") / pixelsPerPoint *
                         std::min(std::abs(scale_.x), std::abs(scale_.y));
    if (const auto circle =
            LHSafeShapes::circle(toBodySpace({center.x, -center.y}), LHUnits::toMeters(radius))) {
        addFixture(*circle);
    }
}

void LHBodyShape::addTriangles(std::span<const Vec2> points) {
    // Counts by the last corner of each triangle, so one or two points left over are ignored:
    // seven points give the triangles that end at 2 and 5.
    for (std::size_t last = 2; last < points.size(); last += 3) {
        const b2Vec2 corners[] = {toBodySpace(points[last]), toBodySpace(points[last - 1]),
                                  toBodySpace(points[last - 2])};
        if (const auto triangle = LHSafeShapes::polygon(corners)) {
            addFixture(*triangle);
        }
    }
}

void LHBodyShape::addChain(std::span<const Vec2> points, bool closed) {
    std::vector<b2Vec2> vertices;
    for (const Vec2 point : points) {
        vertices.push_back(toBodySpace(point));
    }
    if (closed && !points.empty()) {
        // Repeating the first point makes the closing segment.
        vertices.push_back(toBodySpace(points.front()));
    }
    vertices = LHSafeShapes::chainPoints(vertices);
    if (vertices.empty()) {
        return;
    }
    // A Box2D chain is solid on its right only, so there is one in each direction. Unlike separate
    // two-sided edges, that has no corners on which a sliding box would catch.
    for (const bool isBack : {false, true}) {
        // A closed chain continues over its seam. For A B C A the vertex before the start is C and
        // the one after the end is B; the reversed pass, A C B A, needs them swapped, so they are
        // taken anew each time. An open chain gets its own end points.
        const b2Vec2 before = closed ? vertices[vertices.size() - 2] : vertices.front();
        const b2Vec2 after = closed ? vertices[1] : vertices.back();
        b2ChainShape chain;
        chain.CreateChain(vertices.data(), static_cast<int>(vertices.size()), before, after);
        const b2Fixture* fixture = addFixture(chain);
        if (isBack) {
            // Remembered for isBackOfChain, by which the world keeps a sensor from touching the
            // chain twice.
            backsOfChains_.push_back(fixture);
        }
        std::ranges::reverse(vertices);
    }
}

void LHBodyShape::addEdge(Vec2 from, Vec2 to) {
    const b2Vec2 ends[] = {toBodySpace(from), toBodySpace(to)};
    // Used only as a test here; the edge is made from the ends as given.
    if (!LHSafeShapes::chainPoints(ends).empty()) {
        b2EdgeShape edge;
        edge.SetTwoSided(ends[0], ends[1]);
        addFixture(edge);
    }
}

b2Vec2 LHBodyShape::toBodySpace(Vec2 point) const {
    return scaled(LHUnits::toMeters(point), scale_);
}

void LHBodyShape::addPolygons(const LHArray& polygons, float unitsPerPoint) {
    // One negative factor mirrors the shape. Two, as in (-1, -1), are a half turn, which keeps the
    // winding.
    const bool isMirrored = (scale_.x < 0) != (scale_.y < 0);
    for (const LHArray& points : polygons.arrays()) {
        std::vector<b2Vec2> vertices;
        for (const Vec2 point : points.points()) {
            vertices.push_back(toBodySpace(Vec2{point.x, -point.y} / unitsPerPoint));
        }
        // Turning y upwards has reversed the winding, unless a mirror has reversed it again.
        if (!isMirrored) {
            std::ranges::reverse(vertices);
        }
        // Has to follow the reversal, as it accepts only counter-clockwise vertices. One bad
        // polygon is skipped and the others are still added.
        if (!LHValidateCentroid(vertices)) {
            continue;
        }
        if (const auto polygon = LHSafeShapes::polygon(vertices)) {
            addFixture(*polygon);
        }
    }
}

b2Fixture* LHBodyShape::addFixture(const b2Shape& shape) {
    b2FixtureDef definition = definition_;
    // Box2D clones the shape in CreateFixture, so callers may pass a local one.
    definition.shape = &shape;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    return body_.CreateFixture(&definition);
}
