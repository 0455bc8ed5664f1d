#pragma once

#include "nodes/LHSprite.h"

/// A body that shuttles between two marker nodes. With an `LHPlatformInfo` it starts by itself;
/// otherwise it waits for a key.
class Platform : public LHSprite {
public:
    static Platform* nodeWithDictionary(const LHDictionary& entry, engine::Node* parent);

    /// The legs that a level's "loop" value asks for; 0 stands for no end.
    static unsigned legsFromLoop(float loop);

    /// Sets off for `end`, at `duration` seconds a leg. The markers are siblings of the platform
    /// and are not owned. Without a duration above 0 the platform stands still.
    void setInfo(engine::Node* start, engine::Node* end, unsigned legs, float duration);

    void onEnter() override;
    void update(float frameTime) override;

private:
    bool hasArrived() const;
    void setVelocity(engine::Vec2 velocity);
    void stop();

    unsigned legsLeft_ = 0;
    /// Metres per second.
    engine::Vec2 velocity_;
    engine::WeakPtr<engine::Node> start_;
    engine::WeakPtr<engine::Node> end_;
};
