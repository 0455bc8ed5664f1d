#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

/// Runs its steps one after another, and holds them. However long a frame is, no step is skipped.
class Sequence : public FiniteAction {
public:
    explicit Sequence(const std::vector<FiniteAction*>& steps);
    void update(float progress) override;

protected:
    void onStart() override;

private:
    std::vector<RefPtr<FiniteAction>> steps_;
    std::size_t current_ = 0;
    bool currentHasStarted_ = false;
    float currentStartTime_ = 0;
};

/// Runs its parts side by side, and holds them; it lasts as long as the longest.
class Together : public FiniteAction {
public:
    explicit Together(const std::vector<FiniteAction*>& parts);
    void update(float progress) override;

protected:
    void onStart() override;

private:
    std::vector<RefPtr<FiniteAction>> parts_;
    std::vector<bool> finished_;
};

/// Runs an action again and again, without losing the time left over at the end of a round.
class RepeatForever : public Action {
public:
    explicit RepeatForever(FiniteAction* round) : round_(round) {}
    void step(float frameTime) override;
    bool isDone() const override { return false; }

protected:
    void onStart() override;

private:
    RefPtr<FiniteAction> round_;
};

} // namespace engine
