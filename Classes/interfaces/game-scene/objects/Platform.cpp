/*
 * Moves a body at constant velocity between two marker nodes and turns it round at each until its
 * legs are used up. `setInfo`, called from `onEnter` or from outside, sets the velocity and
 * schedules `update`, which looks for an arrival each frame.
 */
#include "interfaces/game-scene/objects/Platform.h"

#include "engine/core/Log.h"
#include "properties/LHUserProperties.h"
#include "scene/LHScene.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <limits>

using engine::Node;
using engine::Vec2;

namespace {

// Counted down like any other number of legs, but too large to run out in play.
constexpr unsigned Endless = std::numeric_limits<unsigned>::max();
/// Enough to take its passengers along.
constexpr float MovingFriction = 1;

bool hasReached(float start, float end, float now) {
    // The direction of travel picks the comparison: from 10 to 4, 5 has not arrived but 3 has.
    // Equal ends count as reached, so a level leg does not wait for its height.
    return start == end || (start < end ? now >= end : now <= end);
}

} // namespace

Platform* Platform::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<Platform>(entry, parent);
}

unsigned Platform::legsFromLoop(float loop) {
    // 2.7 gives 2 legs, while 0, 0.5 and values too large for the type give `Endless`.
    return loop >= 1 && loop < static_cast<float>(Endless) ? static_cast<unsigned>(loop) : Endless;
}

void Platform::onEnter() {
    LHSprite::onEnter();
    if (const auto* info = getUserPropertyAs<LHPlatformInfo>()) {
        setInfo(info->getSource(), info->getDestination(), legsFromLoop(info->loop),
                info->duration);
    }
}

void Platform::setInfo(Node* start, Node* end, unsigned legs, float duration) {
    b2Body* body = getBody();
    if (!ENGINE_ASSERT(start && end && body && body->GetFixtureList())) {
        return;
    }
    if (duration <= 0) {
        stop();
        return;
    }
    start_ = start;
    end_ = end;
    legsLeft_ = legs;
    // A distance of 320 in 2 seconds, at 32 units to the metre, gives 5 metres per second.
    setVelocity((end->position() - start->position()) / duration / LHScene::getPtm());
    body->GetFixtureList()->SetFriction(MovingFriction);
    scheduleUpdate();
}

void Platform::update(float /*frameTime*/) {
    if (!start_ || !end_) {
        stop();
        return;
    }
    // A node catches up with its body as it is drawn, which behind the loading screen it is not.
    visitPhysicsProtocol();
    if (hasArrived()) {
        // Setting the platform on the marker keeps the overshoot of each leg from adding up.
        setPosition(end_->position());
        --legsLeft_;
        std::swap(start_, end_);
        setVelocity(-velocity_);
    }
    if (legsLeft_ == 0) {
        stop();
    }
}

bool Platform::hasArrived() const {
    const Vec2 start = start_->position();
    const Vec2 end = end_->position();
    return hasReached(start.x, end.x, position().x) && hasReached(start.y, end.y, position().y);
}

void Platform::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    getBody()->SetLinearVelocity({velocity.x, velocity.y});
}

void Platform::stop() {
    unscheduleUpdate();
    setVelocity({});
}
