#pragma once

#include "engine/core/Ref.h"
#include "physics/LHContactInfo.h"

#include <box2d/b2_world_callbacks.h>

class LHGameWorldNode;
class LHScene;
class b2Body;
class b2Fixture;

/// The contact listener of a level's world for as long as it lives. It asks the scene whether a
/// contact shall be solved, and queues every other report on the game world node.
class LHBox2dCollisionHandling : public b2ContactListener {
public:
    LHBox2dCollisionHandling(LHScene& scene, LHGameWorldNode& world);
    ~LHBox2dCollisionHandling() override;
    LHBox2dCollisionHandling(const LHBox2dCollisionHandling&) = delete;
    LHBox2dCollisionHandling& operator=(const LHBox2dCollisionHandling&) = delete;

    // What a contact joins. Each is null for a null contact, and for what the one before is null.
    static b2Fixture* getFixtureAFromContact(b2Contact* contact);
    static b2Fixture* getFixtureBFromContact(b2Contact* contact);
    static b2Body* getBodyAFromContact(b2Contact* contact);
    static b2Body* getBodyBFromContact(b2Contact* contact);
    static engine::Node* getNodeAFromContact(b2Contact* contact);
    static engine::Node* getNodeBFromContact(b2Contact* contact);
    /// In the game world node's space. Where Box2D has no point, midway between the bodies.
    static engine::Vec2 getPointFromContact(b2Contact* contact);
    /// The record of a contact between two nodes that are both in a tree, with an impulse of 0;
    /// otherwise an empty one.
    static LHContactInfo getContactInfoForb2Contact(b2Contact* contact);

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    /// Queues one more begin, with the impulse, in every step that solves the contact.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    LHScene& scene_;
    engine::WeakPtr<LHGameWorldNode> world_;
};
