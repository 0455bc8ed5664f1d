/*
 * Drives two separate hints. The wood hint follows events: each WoodBreak takes the present hand
 * away and, after the delay that the event brings, sets a new one on the last wood piece left. The
 * standstill check is polled: it samples the bodies at most once per physics step, counts the
 * samples in a row that show no way forward, and at the second puts a hand on the pause button and
 * stores a preference.
 */
#include "interfaces/game-scene/play/Hints.h"

#include "common/Skeletons.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "interfaces/game-scene/play/Effects.h"
#include "interfaces/game-scene/play/LevelTags.h"
#include "interfaces/game-scene/scenes/GameInterface.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "nodes/LHSprite.h"
#include "scene/LHGameWorldNode.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

using engine::Node;

namespace {

constexpr int LooksUntilStuck = 2;

/// Metres, or radians, per second.
constexpr float RestingSpeed = 0.001F;
constexpr float RestingSpin = engine::toRadians(2);
/// What falls this fast has long left the level.
constexpr float LostSpeed = 200;

// The speeds are absolute, so the 200 limit holds for rising as well as falling. A body at (0,
// 250) counts as not moving even if it spins, which keeps a lost piece from holding up the
// verdict; one at (0.002, 0) counts as moving.
bool isMoving(const b2Body& body) {
    const b2Vec2 speed = b2Abs(body.GetLinearVelocity());
    return speed.y < LostSpeed && (std::abs(body.GetAngularVelocity()) > RestingSpin ||
                                   speed.x > RestingSpeed || speed.y > RestingSpeed);
}

bool isWood(b2Body& body) {
    const auto* sprite = dynamic_cast<LHSprite*>(LHPhysicsProtocol::nodeOf(body));
    return sprite && sprite->containsTag(tags::Wood);
}

// A resting body still counts as able to move while it touches something that moves, or wood,
// whose breaking would set it free. Nodes without a body and static bodies never count.
bool mayStillMove(Node* node) {
    auto* sprite = dynamic_cast<LHSprite*>(node);
    b2Body* body = sprite ? sprite->getBody() : nullptr;
    if (!body || body->GetType() == b2_staticBody) {
        return false;
    }
    for (const b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        // Box2D lists a contact as soon as the bounding boxes overlap, so the shapes need not
        // touch yet.
        if (edge->contact->IsTouching() && (isMoving(*edge->other) || isWood(*edge->other))) {
            return true;
        }
    }
    return isMoving(*body);
}

/// In metres of the world.
b2Vec2 middleOf(const b2Body& body) {
    // The centroid is local to the body and must be turned into a world point. Without a polygon
    // as first fixture, the body's origin has to do.
    const b2Fixture* fixture = body.GetFixtureList();
    if (fixture && fixture->GetType() == b2Shape::e_polygon) {
        return body.GetWorldPoint(
            static_cast<const b2PolygonShape*>(fixture->GetShape())->m_centroid);
    }
    return body.GetPosition();
}

} // namespace

void Hints::startWoodHint() {
    event::WoodBreak.listenWhileOnScreen(&scene_,
                                         [this](float delay) { touchWoodTutorial(delay); });
    touchWoodTutorial(0);
}

void Hints::touchWoodTutorial(float delay) {
    if (woodHand_) {
        woodHand_->removeFromParent();
    }
    scene_.scheduleOnce("wood-hint", delay, [this] { markLastWood(); });
}

void Hints::markLastWood() {
    LHGameWorldNode& world = *scene_.getGameWorldNode();
    const std::vector<Node*> pieces = world.getChildrenWithTags({tags::Wood}, true);
    auto* wood = pieces.empty() ? nullptr : dynamic_cast<LHSprite*>(pieces.back());
    if (wood && wood->getBody()) {
        woodHand_ = skeletons::tappingHand(skeletons::LargeHandScale);
        woodHand_->setPosition(scene_.pointFromMeters(middleOf(*wood->getBody())));
        world.addChild(woodHand_, effects::FrontZ);
    }
}

void Hints::watchForStandstill() {
    // In slow motion a frame may pass without a physics step, and at the start nothing moves yet.
    const int step = scene_.getGameWorldNode()->stepCount();
    // At a count of 2 the test stops at its left side for good, so the hand is added once. Before
    // that, the exchange stores the step while comparing: two frames at step 7 make one look.
    if (aboutToFailCount_ >= LooksUntilStuck || step == std::exchange(lastLookedAtStep_, step)) {
        return;
    }
    // A single look that finds movement starts the count again from zero.
    aboutToFailCount_ = isLevelAboutToFail() ? aboutToFailCount_ + 1 : 0;
    if (aboutToFailCount_ == LooksUntilStuck) {
        preferences::key::IsLevelAboutToFail.set(true);
        engine::SkeletonAnimation* hand = skeletons::tappingHand();
        hand->setFlippedX(true);
        scene_.getInterface()->getPauseButton()->addChild(hand);
    }
}

bool Hints::isLevelAboutToFail() const {
    return scene_.getRoster().hasUnmatched() &&
           std::ranges::none_of(scene_.getGameWorldNode()->getChildrenWithTags(
                                    {tags::Animal, tags::Food, tags::Stone, tags::Wood}, true),
                                mayStillMove);
}
