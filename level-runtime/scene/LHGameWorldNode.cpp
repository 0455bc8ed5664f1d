/*
 * Turns uneven frame time into fixed Box2D steps. After entering, the node gets its frame time
 * through update, which hands it to step; the part that no step has used waits in an accumulator.
 * Contacts queued for the scene are delivered once the world has advanced, and the callback
 * scheduled for that step number runs last.
 */
#include "scene/LHGameWorldNode.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "physics/LHBox2dWorld.h"
#include "scene/LHScene.h"

using namespace engine;

LHGameWorldNode* LHGameWorldNode::nodeWithDictionary(const LHDictionary& entry, Node* parent) {
    return loadLevelNode<LHGameWorldNode>(entry, parent);
}

LHGameWorldNode* LHGameWorldNode::of(const Node* node) {
    const LHScene* scene = LHScene::of(node);
    return scene ? scene->getGameWorldNode() : nullptr;
}

LHGameWorldNode::LHGameWorldNode() : box2dWorld_(std::make_unique<LHBox2dWorld>()) {}

LHGameWorldNode::~LHGameWorldNode() {
    markAsB2WorldDirty();
    // The children go here, while box2dWorld_ still exists. Left to the base class, they would
    // outlive the world, because members are destroyed before bases.
    removeAllChildren();
}

Vec2 LHGameWorldNode::getGravity() const {
    const b2Vec2 gravity = box2dWorld_->GetGravity();
    return {gravity.x, gravity.y};
}

void LHGameWorldNode::setGravity(Vec2 gravity) {
    box2dWorld_->SetGravity({gravity.x, gravity.y});
}

void LHGameWorldNode::schedule(int stepNumber, std::function<void()> callback) {
    // Numbers are matched after the count has gone up, so 1 means the first step and 0 never comes
    // due.
    scheduledCallbacks_.emplace(stepNumber, std::move(callback));
}

void LHGameWorldNode::step(float frameTime) {
    runningTime_ += timeScale_ * frameTime;
    timeAccumulator_ += timeScale_ * frameTime;
    // With the default settings a step is due from 1/150 s on. A frame of 1/60 s takes two steps;
    // one of 0.007 s takes one and leaves about -0.0013 s, which the next frame pays back.
    while (settings_.fixedTimeStep <= timeAccumulator_ + settings_.minimumTimeStep) {
        timeAccumulator_ -= settings_.fixedTimeStep;
        Director::instance().events().dispatchCustom(StepUpdatedEvent, settings_.fixedTimeStep);
        box2dWorld_->advance(settings_.fixedTimeStep, settings_.velocityIterations,
                             settings_.positionIterations);
        ++stepCount_;
        afterStep();
        // Time still owed stays in the accumulator, and the next call takes those steps.
        if (runDueCallback()) {
            return;
        }
    }
}

void LHGameWorldNode::afterStep() {
    LHScene* scene = LHScene::of(this);
    if (!scene) {
        return;
    }
    beginContacts_.deliver(
        [scene](const LHContactInfo& contact) { scene->didBeginContact(contact); },
        [scene](const LHContactInfo& contact) {
            scene->didBeginContactBetweenNodes(contact.nodeA, contact.nodeB, contact.contactPoint,
                                               contact.impulse);
        });
    endContacts_.deliver([scene](const LHContactInfo& contact) { scene->didEndContact(contact); },
                         [scene](const LHContactInfo& contact) {
                             scene->didEndContactBetweenNodes(contact.nodeA, contact.nodeB);
                         });
}

bool LHGameWorldNode::runDueCallback() {
    // Taking the entry out of the map first lets the callback schedule others while it runs. An
    // empty function is not called, but still ends the frame.
    const auto due = scheduledCallbacks_.extract(stepCount_);
    if (due && due.mapped()) {
        due.mapped()();
    }
    return !due.empty();
}

void LHGameWorldNode::removeScheduledContactsWithNode(const Node* node) {
    beginContacts_.cancelContactsOf(node);
    endContacts_.cancelContactsOf(node);
}

void LHGameWorldNode::setPosition(Vec2 position) {
    if (!isLevelLoading()) {
        Node::setPosition(position);
    }
}

void LHGameWorldNode::setScaleXY(Vec2 scale) {
    if (!isLevelLoading()) {
        Node::setScaleXY(scale);
    }
}

void LHGameWorldNode::onEnter() {
    scheduleUpdate();
    Node::onEnter();
}

bool LHGameWorldNode::isLevelLoading() const {
    const LHScene* scene = LHScene::of(this);
    return scene && scene->isLoading();
}
