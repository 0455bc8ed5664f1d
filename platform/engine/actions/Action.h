#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Something that a node does over time; `Actions.h` makes the usual ones. An action serves one
/// node at a time, and can be run again once it has ended.
class Action : public Ref {
public:
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Begins anew on `target`. `driver` is the action that this one is a step of, if any.
    void start(Node* target, const Action* driver = nullptr);
    void stop() { stopped_ = true; }
    /// Whether this action, or one that drives it, has been stopped since it began.
    bool isStopped() const { return stopped_ || (driver_ && driver_->isStopped()); }

    /// Lets `frameTime` seconds pass. Only the outermost action is stepped.
    virtual void step(float frameTime) = 0;
    virtual bool isDone() const = 0;

protected:
    /// Alive during `onStart` and while the action is stepped.
    Node* target() const { return target_; }
    virtual void onStart() {}

private:
    Node* target_ = nullptr;
    const Action* driver_ = nullptr;
    int tag_ = -1;
    bool stopped_ = false;
};

/// An action of known length. One of length 0 is instant: it happens in its first step.
class FiniteAction : public Action {
public:
    explicit FiniteAction(float duration);

    float duration() const { return duration_; }
    float elapsed() const { return static_cast<float>(elapsed_); }

    void step(float frameTime) override;
    bool isDone() const override { return done_; }

    /// Shows the state at `progress`, 0 to 1; an ease may overshoot. The last call passes 1.
    virtual void update(float progress) = 0;

protected:
    /// An override calls its base.
    void onStart() override;

private:
    float duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

} // namespace engine
