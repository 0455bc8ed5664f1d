#pragma once

#include "engine/scene/Node.h"
#include "utils/TimeScale.h"

class Matcher;

namespace engine {
class SkeletonAnimation;
}

/// The power-up that carries an animal. Once added to the game world node it flies to its animal
/// and hovers there until it has a destination; it removes itself when it has left the window.
class Bird : public engine::Node, public TSBase {
public:
    static Bird* create(Matcher* animal);
    explicit Bird(Matcher* animal);

    /// Null once the bird has let go of it, or when it is gone.
    Matcher* getAssociatedAnimal() const { return animal_; }

    /// Where to set the animal down, in the game world node's space; (0, 0) is no place.
    void setDestination(engine::Vec2 destination) { destination_ = destination; }

    /// Leaves without the animal, and gives back the bird that a destination was paid with. Only
    /// before the carry has begun.
    void flyAway();

    void setTimeScale(float timeScale) override;
    void onEnter() override;
    void update(float frameTime) override;

private:
    bool hasDestination() const { return destination_ != engine::Vec2{}; }
    engine::SkeletonAnimation* addFlight(const char* animation);
    void face(engine::Vec2 target);
    void showLoaded(bool loaded);
    /// The middle of the animal's upper edge, in the parent's space.
    engine::Vec2 gripPoint() const;

    void carry();
    void pickUp();
    void holdAnimal();
    void setDown();
    void runSequence(const std::vector<engine::FiniteAction*>& steps);

    engine::WeakPtr<Matcher> animal_;
    engine::Vec2 destination_;
    engine::SkeletonAnimation* lightFlight_ = nullptr;
    engine::SkeletonAnimation* heavyFlight_ = nullptr;
    engine::WeakPtr<TSSequence> sequence_;
};
