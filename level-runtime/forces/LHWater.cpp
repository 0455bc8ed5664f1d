/*
 * Runs a sum of waves over a rectangle, draws it as triangles and pushes bodies with a buoyancy
 * controller whose surface is set anew for each body. A visit first steps the waves, then draws
 * them, then lets the base class push, so the pushes start from the surface just drawn and a
 * splash shows from the next visit on. Waves step on each visit, while pushes also wait for the
 * world's time to go on. Adding or erasing waves can move the others in memory, so references to
 * them must not be kept.
 */
#include "forces/LHWater.h"

#include "physics/LHPhysicsProtocol.h"
#include "physics/LHUnits.h"

#include <box2d/b2_fixture.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float MaxLines = 4096;
/// The radians of a splash's ripple from its centre to either end.
constexpr float SplashPhase = 3 * Pi;

} // namespace

LHWater* LHWater::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHWater>(entry, parent);
}

bool LHWater::initWithDictionary(const LHDictionary& entry, Node* parent) {
    drawNode_ = LHDrawNode::create();
    addChild(drawNode_);
    loadIntoParent(entry, parent);
    setContentSize({});

    size_ = {entry.floatForKey("width"), entry.floatForKey("height")};
    // At least 1, because `drawSurface` divides by it; the upper limit bounds the triangles built
    // each visit. A fraction is kept.
    numLines_ = std::clamp(entry.floatForKey("numLines"), 1.0F, MaxLines);
    color_ = entry.colorWithAlphaForKey("colorOverlay");
    // Against the controller's gravity, which points up, a negative density lifts.
    buoyancy_.density = -entry.floatForKey("waterDensity");
    if (entry.boolForKey("turbulence")) {
        turbulence_ = {entry.floatForKey("turbulenceH"), entry.floatForKey("turbulenceV"),
                       entry.floatForKey("turbulenceL"), entry.floatForKey("turbulenceVelocity")};
        // A positive wave speed turns the flow's sign around: speed 3 and velocity 2 give -2.
        buoyancy_.velocity.x = turbulence_->velocity * (turbulence_->speed > 0 ? -1.0F : 1.0F);
    }
    if (entry.boolForKey("splash")) {
        splash_ = {entry.floatForKey("splashH"), entry.floatForKey("splashW"),
                   entry.floatForKey("splashT")};
    }
    createTurbulence();
    return true;
}

void LHWater::visit(Renderer& renderer, const Transform& parentToWorld) {
    stepWaves();
    drawSurface();
    LHPushingNode::visit(renderer, parentToWorld);
}

LHWave& LHWater::addWave(LHWave wave) {
    wave.startAmplitude = wave.amplitude;
    return waves_.emplace_back(wave);
}

void LHWater::createTurbulence() {
    clearWaves();
    if (turbulence_) {
        createTurbulance(turbulence_->height, turbulence_->speed, turbulence_->length);
    }
}

LHWave& LHWater::createTurbulance(float height, float speed, float length) {
    return addWave({.waveFunction = [](float angle) { return std::sin(angle); },
                    .length = length,
                    .amplitude = height,
                    .phaseSpeed = speed,
                    .right = size_.width});
}

std::span<LHWave> LHWater::createSplash(float x, float height, float width, float steps) {
    constexpr float Directions[] = {1, -1};
    const float reach = width / 2;
    for (const float direction : Directions) {
        // Each of the two takes half the height. With width 60 and 30 steps, the reach is 30 and
        // the velocities are 1 and -1, so 30 steps cover the reach.
        addWave({.waveFunction = [](float angle) { return std::cos(angle); },
                 .length = reach / SplashPhase,
                 .amplitude = height / 2,
                 .left = x - reach,
                 .right = x + reach,
                 .velocity = direction * reach / steps,
                 .envelopeEase = LHWave::sinEaseInOut,
                 .amplitudeEase = LHWave::sinEaseOut,
                 .duration = static_cast<int>(steps)});
    }
    // Taken only after both are added, since adding the second may move the first.
    return std::span(waves_).last(std::size(Directions));
}

float LHWater::valueAt(float x) const {
    float sum = 0;
    for (const LHWave& wave : waves_) {
        sum += wave.valueAt(x);
    }
    return sum;
}

float LHWater::globalXToWaveX(float x) const {
    // With position 300, scale 2 and width 100, an x of 200 becomes 0 and an x of 300 becomes 50.
    return (x - position().x) / scaleX() + size_.width / 2;
}

float LHWater::waveYToGlobalY(float y) const {
    // Measures from the centre down: position 100, height 40, scale 1 and value 5 give 75.
    return position().y - (size_.height / 2 + y) * scaleY();
}

Rect LHWater::getGameWorldWaveRect() const {
    const Vec2 extent = size_.pointAt(scale());
    return {centerInGameWorld() - extent / 2, {extent.x, extent.y}};
}

Rect LHWater::getBoundingRectForBody(const b2Body& body) {
    b2Transform identity;
    identity.SetIdentity();
    std::optional<b2AABB> bounds;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        const b2Vec2 skin{shape.m_radius, shape.m_radius};
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, identity, child);
            // Takes off the skin that Box2D adds around a shape's box.
            box = {box.lowerBound + skin, box.upperBound - skin};
            box.Combine(bounds.value_or(box));
            bounds = box;
        }
    }
    // A body without fixtures gets an empty rectangle at its position.
    const b2AABB box = bounds.value_or(b2AABB{b2Vec2_zero, b2Vec2_zero});
    const Vec2 extent = LHUnits::toPoints(box.upperBound - box.lowerBound);
    return {LHUnits::toPoints(body.GetPosition() + box.lowerBound), {extent.x, extent.y}};
}

void LHWater::stepWaves() {
    for (LHWave& wave : waves_) {
        wave.step();
    }
    std::erase_if(waves_, [this](const LHWave& wave) { return wave.isOver(size_.width); });
}

void LHWater::drawSurface() {
    const Vec2 half = size_.center();
    const auto surfaceAt = [&](int line) {
        const float x = size_.width * (static_cast<float>(line) / numLines_);
        // A positive wave value lowers the drawn edge.
        return Vec2{x - half.x, half.y - valueAt(x)};
    };
    const auto below = [&](Vec2 point) { return Vec2{point.x, -half.y}; };
    std::vector<Vertex> vertices;
    const auto add = [&](std::initializer_list<Vec2> corners) {
        for (const Vec2 corner : corners) {
            vertices.push_back({corner, color_, {}});
        }
    };

    Vec2 left = surfaceAt(0);
    for (int line = 1; line <= static_cast<int>(numLines_); ++line) {
        const Vec2 right = surfaceAt(line);
        // Two triangles fill the strip between neighbouring lines down to the lower edge.
        add({below(left), left, right, right, below(right), below(left)});
        left = right;
    }
    // What a line count that is not whole leaves over.
    add({below(half), half, below(left)});
    drawNode_->setShapeTriangles(std::move(vertices));
}

void LHWater::push(b2Body& body) {
    Node* node = LHPhysicsProtocol::nodeOf(body);
    if (!node) {
        return;
    }
    const Rect bodyRect = getBoundingRectForBody(body);
    if (!bodyRect.intersects(getGameWorldWaveRect())) {
        // Once out of the water, the node may splash again when it comes back; entries whose node
        // is gone are dropped too.
        std::erase_if(splashedNodes_, [node](Node* other) { return !other || other == node; });
        return;
    }
    const Vec2 place = LHUnits::toPoints(body.GetPosition());
    const float waveX = globalXToWaveX(place.x);
    // The controller's fluid is all that lies above this line, the water's lower edge.
    const float edge = waveYToGlobalY(valueAt(waveX));
    // The normal is (0, -1), so a point is in the fluid when -y is below the offset, that is, when
    // y is above the edge.
    buoyancy_.offset = -LHUnits::toMeters(edge);
    const bool isPushedTwice =
        bodyRect.size.height + position().y + size_.height / 2 - edge > place.y;

    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // Sensors are skipped before any force is applied, so they neither float nor splash.
        if (fixture->IsSensor() || !buoyancy_.ApplyToFixture(*fixture)) {
            continue;
        }
        splashOnce(*node, waveX);
        if (isPushedTwice) {
            // Forces add up until the world steps, so this doubles both lift and drag.
            buoyancy_.ApplyToFixture(*fixture);
        }
    }
}

void LHWater::splashOnce(Node& node, float waveX) {
    if (!splash_ || std::ranges::count(splashedNodes_, &node, &WeakPtr<Node>::get) > 0) {
        return;
    }
    splashedNodes_.emplace_back(&node);
    for (LHWave& wave : createSplash(waveX, node.scaleY() * splash_->height,
                                     node.scaleX() * splash_->width, splash_->steps)) {
        // The other waves have already stepped in this visit, so the new ones take their step
        // here.
        wave.step();
    }
}
