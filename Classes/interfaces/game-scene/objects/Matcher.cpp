/*
 * Turns bubbles, spinners, lava and holes into changes of an animal's body and animation. Calls
 * about bubbles and spinners only record what happened, and `onStepUpdated`, which listens from
 * `onEnter` to `onExit`, applies it step by step; lava and holes act at once. Idle animations run
 * beside this as a chain of delayed actions. `active_` decides whether new effects are taken on.
 */
#include "interfaces/game-scene/objects/Matcher.h"

#include "animation/LHAnimation.h"
#include "components/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "interfaces/game-scene/GameUtils.h"
#include "interfaces/game-scene/objects/Bird.h"
#include "nodes/LHAsset.h"
#include "properties/LHUserProperties.h"
#include "scene/LHGameWorldNode.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

using engine::Random;
using engine::Vec2;
namespace actions = engine::actions;

namespace {

// A food is on the side of the animal that may eat it, so "pear" and "monkey" both give Monkey.
// The key is the node's name: a new animal or food needs an entry here, or it fails the assertion
// and counts as Bear.
constexpr std::pair<std::string_view, MatcherType> Sides[] = {
    {"monkey", MatcherType::Monkey}, {"pear", MatcherType::Monkey}, {"apple", MatcherType::Monkey},
    {"banana", MatcherType::Monkey}, {"bear", MatcherType::Bear},   {"honey", MatcherType::Bear},
    {"fish", MatcherType::Bear},
};

/// Whole seconds before the first idle animation, and between two.
constexpr int MaxFirstIdleDelay = 2;
constexpr int MinIdleInterval = 3;
constexpr int MaxIdleInterval = 5;

/// Metres per second.
constexpr float MaxRisingSpeed = 3;

constexpr const char* BurnSuffix = "Burn";
constexpr float BurnDuration = 1.5F;

constexpr const char* HoleTimer = "hole";
constexpr float HoleCooldown = 0.3F;

float wholeSeconds(int least, int most) {
    return static_cast<float>(Random::integer(least, most));
}

} // namespace

Matcher* Matcher::nodeWithDictionary(const LHDictionary& entry, engine::Node* parent) {
    return loadLevelNode<Matcher>(entry, parent);
}

bool Matcher::initWithDictionary(const LHDictionary& entry, engine::Node* parent) {
    if (!LHSprite::initWithDictionary(entry, parent)) {
        return false;
    }
    // Other methods use the body and its first fixture unchecked, so a sprite that lacks either is
    // refused here.
    if (!ENGINE_ASSERT(getBody() && getBody()->GetFixtureList())) {
        removeFromParent();
        return false;
    }
    for (const auto& animation : getAnimations()) {
        // Burn animations are left to `touchLava`, so that an idle animal is not shown burning.
        if (animation->name().find(BurnSuffix) == std::string::npos) {
            idleAnimationNames_.push_back(animation->name());
        }
    }
    runAction(
        actions::callAfter(wholeSeconds(0, MaxFirstIdleDelay), [this] { changeAnimation(); }));
    return true;
}

void Matcher::onEnter() {
    LHSprite::onEnter();
    // The listener holds a bare `this`, so the subscription must not outlive the animal's time in
    // the scene; `onExit` drops it.
    stepSubscription_ =
        engine::Subscription(engine::Director::instance().events().addCustomListener(
            LHGameWorldNode::StepUpdatedEvent,
            [this](const std::any& stepTime) { onStepUpdated(std::any_cast<float>(stepTime)); }));
}

void Matcher::onExit() {
    LHSprite::onExit();
    stepSubscription_.reset();
}

MatcherType Matcher::getMatcherType() const {
    const auto* side =
        std::ranges::find(Sides, name(), [](const auto& each) { return each.first; });
    return ENGINE_ASSERT(side != std::end(Sides)) ? side->second : MatcherType::Bear;
}

void Matcher::setActive(bool active) {
    active_ = active;
    b2Fixture* fixture = getBody()->GetFixtureList();
    // Box2D still reports the contacts of a sensor but does not push it away. That is how
    // ContactRules learns what a carried animal is touching.
    fixture->SetSensor(!active);
    // Which windings of a chain it may touch depends on whether it is a sensor.
    fixture->Refilter();
}

void Matcher::setAssociatedBird(Bird* bird) {
    bird_ = bird;
}

void Matcher::touchBubble(LHSprite* bubble) {
    ENGINE_ASSERT(active_);
    // Held weakly, since the bubble may leave the level before its turn comes.
    pendingBubbles_.emplace_back(bubble);
}

void Matcher::missBubble(LHSprite* bubble) {
    ENGINE_ASSERT(active_);
    // One call takes out one entry. A bubble that was touched through two contacts is queued twice
    // and needs two misses.
    const auto pending =
        std::ranges::find(pendingBubbles_, bubble, &engine::WeakPtr<LHSprite>::get);
    if (pending != pendingBubbles_.end()) {
        pendingBubbles_.erase(pending);
    }
}

void Matcher::burstBubble() {
    ENGINE_ASSERT(active_);
    // Only the flag changes here. The next step sees it together with a saved gravity scale and
    // calls `leaveBubble`.
    hasBubble_ = false;
}

void Matcher::applySpinner(const LHSpinnerInfo* info) {
    ENGINE_ASSERT(active_);
    if (ENGINE_ASSERT(info)) {
        spinTimeLeft_ = info->delta;
        spinImpulse_ = info->angularImpulse;
    }
}

void Matcher::touchLava() {
    ENGINE_ASSERT(active_);
    // The flag is set directly and not through `setActive`, so the fixture is no sensor and the
    // burning animal stays solid.
    active_ = false;
    // This ends the idle chain, and it has to come before the action below, which it would stop as
    // well.
    stopAllActions();
    playAnimation(name() + BurnSuffix);
    runAction(actions::callAfter(BurnDuration, [this] { burnt_ = true; }));
}

void Matcher::touchHole(LHAsset* hole) {
    ENGINE_ASSERT(!inHole_);
    const auto* info = hole ? hole->getUserPropertyAs<LHHoleInfo>() : nullptr;
    const Node* partner = info ? info->getConnectedHole() : nullptr;
    if (!ENGINE_ASSERT(partner)) {
        return;
    }
    inHole_ = true;
    holeCooldown_ = HoleCooldown;
    setPosition(GameUtils::positionIn(*parent(), *partner));
    getBody()->SetLinearVelocity(b2Vec2_zero);

    // The cooldown runs in scaled time: at a time scale of 2 the 0.3 seconds are over after 0.15
    // seconds of frame time.
    schedule(HoleTimer, engine::Timing::everyFrame(), [this](float frameTime) {
        holeCooldown_ -= frameTime * getTimeScale();
        if (holeCooldown_ <= 0) {
            inHole_ = false;
            unschedule(HoleTimer);
        }
    });
}

void Matcher::match() {
    ENGINE_ASSERT(active_);
    removeFromParent();
}

void Matcher::changeAnimation() {
    if (!active_ || idleAnimationNames_.empty()) {
        return;
    }
    // `Random::integer` can return both of its bounds, so the upper one is the last index and not
    // the size.
    const int last = static_cast<int>(idleAnimationNames_.size()) - 1;
    playAnimation(idleAnimationNames_[static_cast<std::size_t>(Random::integer(0, last))]);
    runAction(actions::callAfter(wholeSeconds(MinIdleInterval, MaxIdleInterval),
                                 [this] { changeAnimation(); }));
}

void Matcher::playAnimation(const std::string& name) {
    LHAnimation* animation = getAnimationWithName(name);
    if (ENGINE_ASSERT(animation)) {
        animation->restart();
        animation->setActive(true);
    }
}

void Matcher::onStepUpdated(float stepTime) {
    // A burst bubble is left before a pending one is taken in the same step. With a normal gravity
    // scale of 1 and a bubble's of -0.5, the next bubble then saves 1 and not -0.5.
    if (hasBubble_) {
        floatInBubble();
    } else if (savedGravityScale_) {
        leaveBubble();
    }
    // An inactive animal still floats in its bubble or leaves it, but it takes no new one, and its
    // spin time stands still.
    if (!active_) {
        return;
    }
    takePendingBubble();
    // One impulse is given per step until the time is used up: 0.05 seconds in steps of 0.02 leave
    // 0.03, 0.01 and -0.01, which makes three impulses.
    if (spinTimeLeft_ > 0) {
        getBody()->ApplyAngularImpulse(spinImpulse_, true);
        spinTimeLeft_ -= stepTime;
    }
}

void Matcher::floatInBubble() {
    if (ENGINE_ASSERT(bubbleSprite_)) {
        bubbleSprite_->setPosition(contentSize().center());
    }
    b2Body& body = *getBody();
    const b2Vec2 velocity = body.GetLinearVelocity();
    const float speed = velocity.Length();
    // Only a rising animal is slowed, and its direction is kept: (3, 4) has speed 5 and becomes
    // (1.8, 2.4).
    if (velocity.y > 0 && speed > MaxRisingSpeed) {
        body.SetLinearVelocity(MaxRisingSpeed / speed * velocity);
    }
}

void Matcher::leaveBubble() {
    getBody()->SetGravityScale(*savedGravityScale_);
    savedGravityScale_.reset();
    removeAllChildren();
    bubbleSprite_ = nullptr;
}

void Matcher::takePendingBubble() {
    // Bubbles that have gone are dropped until one can be taken; the rest stay queued until that
    // one has burst.
    while (!pendingBubbles_.empty() && !hasBubble_) {
        LHSprite* bubble = pendingBubbles_.front();
        pendingBubbles_.pop_front();
        // Another animal may have been quicker.
        if (bubble && bubble->isRunning()) {
            hasBubble_ = true;
            applyBubble(*bubble);
        }
    }
}

void Matcher::applyBubble(LHSprite& bubble) {
    auto* asset = dynamic_cast<LHAsset*>(bubble.parent());
    const auto* info = asset ? asset->getUserPropertyAs<LHBubbleInfo>() : nullptr;
    if (!ENGINE_ASSERT(info)) {
        return;
    }
    // The bubble's position is read before its asset is removed, which may destroy it. The removal
    // also makes other animals that queued this bubble skip it.
    applyBubbleInfo(info->ignoreHorizontal, info->affectedGravityScale,
                    GameUtils::positionIn(*parent(), bubble));
    asset->removeFromParent();
    AudioManager::getInstance()->playSfx(SfxInfo::AnimalTouchBubble);
}

void Matcher::applyBubbleInfo(bool ignoreHorizontal, float gravityScale, Vec2 center) {
    if (!bubbleSprite_) {
        bubbleSprite_ =
            LHSprite::createWithSpriteName("bubble-load", "bubble.png", "levels/", this);
    }
    if (bubbleSprite_) {
        bubbleSprite_->setPosition(contentSize().center());
    }
    b2Body& body = *getBody();
    // Centred on the bubble and without sideways speed, the animal sets off on a vertical path.
    if (ignoreHorizontal) {
        body.SetLinearVelocity({0, body.GetLinearVelocity().y});
        setPosition(center);
    }
    // Must come before the new scale is set, as `leaveBubble` restores this value and its presence
    // marks a bubble that is still to be left.
    savedGravityScale_ = body.GetGravityScale();
    body.SetGravityScale(gravityScale);
    body.SetAngularVelocity(0);
}
