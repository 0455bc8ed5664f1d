/*
 * Writes the angular velocity from the level's data to the wheel's body in every update, starting
 * as soon as the node is initialised.
 */
#include "interfaces/game-scene/objects/Wheel.h"

#include "engine/core/Log.h"
#include "properties/LHUserProperties.h"

#include <box2d/b2_body.h>

Wheel* Wheel::nodeWithDictionary(const LHDictionary& entry, engine::Node* parent) {
    return loadLevelNode<Wheel>(entry, parent);
}

bool Wheel::initWithDictionary(const LHDictionary& entry, engine::Node* parent) {
    if (!LHSprite::initWithDictionary(entry, parent)) {
        return false;
    }
    scheduleUpdate();
    return true;
}

void Wheel::update(float /*frameTime*/) {
    const auto* info = getUserPropertyAs<LHWheelInfo>();
    b2Body* body = getBody();
    if (ENGINE_ASSERT(info && body)) {
        // Written anew each time, so a collision cannot slow the wheel for long, and a key that
        // sets `spin` takes effect at the next update.
        body->SetAngularVelocity(info->spin ? info->angularVelocity : 0);
    }
}
