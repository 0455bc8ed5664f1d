/*
 * Flies a node to an animal, hovers at the animal's upper edge and, given a destination, carries
 * the animal there and leaves by a top corner of the window. `update` steers the approach frame by
 * frame; `carry` then stops it and hands the bird to one action sequence, which calls `setDown` on
 * its way. The bird and the animal point to each other, and both ends of that link are cleared
 * when they part.
 */
#include "interfaces/game-scene/objects/Bird.h"

#include "common/Skeletons.h"
#include "components/GameEvents.h"
#include "components/records/Tuning.h"
#include "components/store/StoreItems.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "interfaces/game-scene/GameUtils.h"
#include "interfaces/game-scene/objects/Matcher.h"

#include <box2d/b2_body.h>

using engine::Vec2;
namespace actions = engine::actions;

namespace {

constexpr Vec2 Lift{0, 20};
constexpr const char* HoldTimer = "hold";

Vec2 topCorner(bool left) {
    return engine::Director::instance().windowSize().pointAt({left ? 0.0F : 1.0F, 1});
}

Vec2 randomTopCorner() {
    return topCorner(engine::Random::integer(0, 1) == 0);
}

// The time scale is left out, because `runSequence` applies it to the sequence as a whole.
float flightTime(Vec2 from, Vec2 to) {
    return from.distanceTo(to) / BirdSpeed;
}

} // namespace

Bird* Bird::create(Matcher* animal) {
    return engine::make<Bird>(animal);
}

Bird::Bird(Matcher* animal)
    : animal_(animal), lightFlight_(addFlight("fly")), heavyFlight_(addFlight("fly_heavy")) {
    showLoaded(false);
}

void Bird::onEnter() {
    Node::onEnter();
    setPosition(randomTopCorner());
    scheduleUpdate();
}

void Bird::setTimeScale(float timeScale) {
    TSBase::setTimeScale(timeScale);
    lightFlight_->setTimeScale(timeScale);
    heavyFlight_->setTimeScale(timeScale);
    if (sequence_) {
        sequence_->setTimeScale(timeScale);
    }
}

void Bird::update(float frameTime) {
    // Carrying off an animal that burns would bring it back to life.
    if (!animal_ || !animal_->parent() || !animal_->isActive()) {
        flyAway();
        return;
    }
    ENGINE_ASSERT(animal_->getAssociatedBird() == this);

    const Vec2 target = gripPoint();
    // The farthest the bird can get in this frame. With a reach of 5 and 12 to go it moves 5, then
    // 5, then lands exactly on the target instead of overshooting it.
    const float reach = getTimeScale() * frameTime * BirdSpeed;
    if (position().distanceTo(target) > reach) {
        face(target);
        setPosition(position() + (target - position()).normalized() * reach);
        return;
    }
    setPosition(target);
    if (hasDestination()) {
        carry();
    }
}

void Bird::flyAway() {
    // Otherwise the next `update` would find no animal and call this again, giving back another
    // paid bird each frame.
    unscheduleUpdate();
    if (animal_) {
        animal_->setAssociatedBird(nullptr);
    }
    animal_ = nullptr;
    if (hasDestination()) {
        Item::Bird += 1;
    }
    const Vec2 corner = randomTopCorner();
    face(corner);
    runSequence({actions::moveTo(flightTime(position(), corner), corner), actions::removeSelf()});
}

engine::SkeletonAnimation* Bird::addFlight(const char* animation) {
    auto* flight = skeletons::looping("power-up/bird", animation);
    addChild(flight);
    return flight;
}

void Bird::face(Vec2 target) {
    const bool left = target.x < position().x;
    lightFlight_->setFlippedX(left);
    heavyFlight_->setFlippedX(left);
}

void Bird::showLoaded(bool loaded) {
    lightFlight_->setVisible(!loaded);
    heavyFlight_->setVisible(loaded);
}

Vec2 Bird::gripPoint() const {
    const engine::Rect box = animal_->boundingBox();
    // The box is in the space of the animal's parent, which need not be the bird's, so the point
    // goes by way of world space.
    return parent()->toNodeSpace(animal_->parent()->toWorldSpace({box.center().x, box.maxY()}));
}

void Bird::carry() {
    // `pickUp` makes the animal inactive, and one more `update` would take that as a reason to fly
    // away.
    unscheduleUpdate();
    face(destination_);
    pickUp();

    const float liftTime = flightTime({}, Lift);
    const float carryTime = flightTime(GameUtils::positionIn(*parent(), *animal_), destination_);
    const Vec2 corner = topCorner(destination_.x < position().x);
    // For a destination of (300, 100) the bird rises by 20, crosses to (300, 120) and sinks to
    // (300, 100) before it lets go.
    runSequence({actions::moveBy(liftTime, Lift), actions::moveTo(carryTime, destination_ + Lift),
                 actions::moveBy(liftTime, -Lift), actions::call([this] { setDown(); }),
                 actions::moveTo(flightTime(position(), corner), corner), actions::removeSelf()});
}

// From here to `setDown` the animal is inactive, so nothing can take it out of the level.
void Bird::pickUp() {
    showLoaded(true);
    animal_->setActive(false);
    holdAnimal();
    schedule(HoldTimer, engine::Timing::everyFrame(), [this](float) { holdAnimal(); });
}

void Bird::holdAnimal() {
    // Shifts the animal by the gap between bird and grip: with the bird at height 80 and the grip
    // at 77 it goes up 3. The speeds are cleared because gravity would build them up during the
    // flight.
    animal_->setPosition(animal_->position() + position() - gripPoint());
    b2Body& body = *animal_->getBody();
    body.SetLinearVelocity(b2Vec2_zero);
    body.SetAngularVelocity(0);
}

void Bird::setDown() {
    unschedule(HoldTimer);
    // The timer may not have run since the bird last moved, so the animal is lined up once more.
    holdAnimal();
    showLoaded(false);

    // The link is cut on both sides and the animal is active again before the event goes out, so
    // listeners meet an animal that is back in play.
    Matcher* animal = std::exchange(animal_, nullptr);
    animal->setAssociatedBird(nullptr);
    animal->setActive(true);
    event::DoneFlying.dispatch(animal);
}

void Bird::runSequence(const std::vector<engine::FiniteAction*>& steps) {
    sequence_ = TSSequence::create(steps);
    sequence_->setTimeScale(getTimeScale());
    runAction(sequence_);
}
