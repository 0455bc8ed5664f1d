/*
 * Computes the impulse for a body from its position alone, measured in points and turned into
 * metres only when applied. The body's size and shape play no part: it counts as inside when its
 * origin is.
 */
#include "forces/LHGravityArea.h"

#include "physics/LHUnits.h"

#include <box2d/b2_body.h>

using namespace engine;

namespace {

constexpr int RadialType = 1;

} // namespace

LHGravityArea* LHGravityArea::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHGravityArea>(entry, parent);
}

bool LHGravityArea::initWithDictionary(const LHDictionary& entry, Node* parent) {
    loadIntoParent(entry, parent);
    // Folds the scale into the content size, since the area tests read that size without a scale.
    const Vec2 extent = contentSize().pointAt(scale());
    setContentSize({extent.x, extent.y});
    setScale(1);
    direction_ = entry.pointForKey("direction");
    force_ = entry.floatForKey("force");
    radial_ = entry.intForKey("type") == RadialType;
    return true;
}

Rect LHGravityArea::globalRect() const {
    return {centerInGameWorld() - contentSize().center(), contentSize()};
}

void LHGravityArea::push(b2Body& body) {
    if (const auto impulse = impulseAt(LHUnits::toPoints(body.GetPosition()))) {
        body.ApplyLinearImpulse(LHUnits::toMeters(*impulse), body.GetPosition(), true);
    }
}

std::optional<Vec2> LHGravityArea::impulseAt(Vec2 point) const {
    if (!radial_) {
        return globalRect().contains(point) ? std::optional(direction_ * force_) : std::nullopt;
    }
    const Vec2 fromCenter = point - centerInGameWorld();
    const float radius = contentSize().width / 2;
    // A force of 10 and a radius of 100 give 7.5 towards the centre at distance 25. With radius 0
    // no distance is smaller, so nothing is divided by it.
    if (const float distance = fromCenter.length(); distance < radius) {
        const float angle = std::atan2(fromCenter.y, fromCenter.x);
        return Vec2{std::cos(angle), std::sin(angle)} * (-force_ * (radius - distance) / radius);
    }
    return std::nullopt;
}
