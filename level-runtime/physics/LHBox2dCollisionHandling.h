#pragma once

#include "engine/core/Ref.h"

#include <box2d/b2_world_callbacks.h>

class LHGameWorldNode;
class LHScene;

/// The contact listener of a level's world for as long as it lives. It asks the scene whether a
/// contact shall be solved, and queues every other report on the game world node.
class LHBox2dCollisionHandling : public b2ContactListener {
public:
    LHBox2dCollisionHandling(LHScene& scene, LHGameWorldNode& world);
    ~LHBox2dCollisionHandling() override;
    LHBox2dCollisionHandling(const LHBox2dCollisionHandling&) = delete;
    LHBox2dCollisionHandling& operator=(const LHBox2dCollisionHandling&) = delete;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    /// Queues one more begin, with the impulse, in every step that solves the contact.
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    LHScene& scene_;
    engine::WeakPtr<LHGameWorldNode> world_;
};
