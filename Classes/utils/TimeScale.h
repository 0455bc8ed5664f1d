#pragma once

#include "engine/actions/Composites.h"
#include "engine/actions/Move.h"
#include "engine/particles/ParticleSystem.h"

#include <span>

/// The mixin of an engine object whose time can be slowed while the engine keeps its own pace.
class TSBase {
public:
    virtual ~TSBase() = default;

    /// The factor on the frame time, from the next frame on; 0 freezes the object.
    virtual float getTimeScale() const { return timeScale_; }
    virtual void setTimeScale(float timeScale) { timeScale_ = timeScale; }

    /// The engine object that carries this mixin; hold it to keep the mixin alive.
    engine::Ref* getInstance() { return dynamic_cast<engine::Ref*>(this); }
    const engine::Ref* getInstance() const { return dynamic_cast<const engine::Ref*>(this); }

private:
    float timeScale_ = 1;
};

/// An action that is stepped in scaled time. As a step of another action it follows that one's
/// time, so only the scale of the outermost counts.
template <class Plain>
class TSAction : public Plain, public TSBase {
public:
    using Plain::Plain;

    void step(float frameTime) override { Plain::step(frameTime * getTimeScale()); }
};

class TSSequence : public TSAction<engine::Sequence> {
public:
    /// A null step ends the list. Null without steps; a single one is reported as a mistake, and
    /// runs all the same.
    static TSSequence* create(const std::vector<engine::FiniteAction*>& steps);
    static TSSequence* createWithVariableList(engine::FiniteAction* first,
                                              std::span<engine::FiniteAction* const> rest);
    static TSSequence* createWithTwoActions(engine::FiniteAction* first,
                                            engine::FiniteAction* second);

    using TSAction::TSAction;
};

class TSMoveTo : public TSAction<engine::MoveTo> {
public:
    static TSMoveTo* create(float duration, engine::Vec2 position);

    using TSAction::TSAction;
};

class TSMoveBy : public TSAction<engine::MoveBy> {
public:
    static TSMoveBy* create(float duration, engine::Vec2 displacement);

    using TSAction::TSAction;
};

/// Particles that are emitted, age and move in scaled time.
class TSParticleSystemQuad : public engine::ParticleSystem, public TSBase {
public:
    /// Null when the particle file cannot be loaded.
    static TSParticleSystemQuad* create(const std::string& fileName);

    void update(float frameTime) override { ParticleSystem::update(frameTime * getTimeScale()); }
};
