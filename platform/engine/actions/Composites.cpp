/*
 * Composites own their children and drive them from their own progress. `Sequence` and `Together`
 * turn that progress back into seconds and work out each child's share with `progressAt`, while
 * `RepeatForever` passes frame time on to its round. A child is given its final progress of 1 once
 * per run of a sequence or group, so calls and removals don't repeat.
 */
#include "engine/actions/Composites.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

float totalDuration(const std::vector<FiniteAction*>& actions) {
    float total = 0;
    for (const FiniteAction* action : actions) {
        total += action->duration();
    }
    return total;
}

float longestDuration(const std::vector<FiniteAction*>& actions) {
    float longest = 0;
    for (const FiniteAction* action : actions) {
        longest = std::max(longest, action->duration());
    }
    return longest;
}

/// How far `action` has come, `time` seconds after its start.
float progressAt(const FiniteAction& action, float time) {
    // The tolerance keeps rounding from putting off an end by a frame. The test for 0 prevents a
    // division by zero when `time` is negative, as under a curve that draws back.
    return time + TimeTolerance >= action.duration() || action.duration() == 0
               ? 1
               : time / action.duration();
}

} // namespace

Sequence::Sequence(const std::vector<FiniteAction*>& steps)
    : FiniteAction(totalDuration(steps)), steps_(steps.begin(), steps.end()) {}

void Sequence::onStart() {
    FiniteAction::onStart();
    current_ = 0;
    currentHasStarted_ = false;
    currentStartTime_ = 0;
}

void Sequence::update(float progress) {
    while (current_ < steps_.size()) {
        FiniteAction& step = *steps_[current_];
        // Instant steps that stand together happen together, even if the first removes the node.
        if (isStopped() && step.duration() > 0) {
            return;
        }
        // Starts the step on its first update only, and not before its turn, so that it sees the
        // node as the earlier steps left it.
        if (!std::exchange(currentHasStarted_, true)) {
            step.start(target(), this);
        }

        // With steps of 1 and 3 seconds, progress 0.5 is 2 seconds in: the first step is done and
        // the second is at 1/3. At 1 every remaining step finishes, whatever the summed times
        // round to.
        const float stepProgress =
            progress >= 1 ? 1 : progressAt(step, progress * duration() - currentStartTime_);
        if (stepProgress < 1) {
            step.update(stepProgress);
            return;
        }
        // Moves on before the final update, so that a step that throws there isn't run again.
        ++current_;
        currentHasStarted_ = false;
        currentStartTime_ += step.duration();
        step.update(1);
    }
}

Together::Together(const std::vector<FiniteAction*>& parts)
    : FiniteAction(longestDuration(parts)), parts_(parts.begin(), parts.end()) {}

void Together::onStart() {
    FiniteAction::onStart();
    finished_.assign(parts_.size(), false);
    for (FiniteAction* part : parts_) {
        part->start(target(), this);
    }
}

void Together::update(float progress) {
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        if (!finished_[index]) {
            const float partProgress = progressAt(*parts_[index], progress * duration());
            // Marked before the update, so a part that throws at its end isn't repeated; it also
            // stays finished if an eased progress falls back.
            finished_[index] = partProgress == 1;
            parts_[index]->update(partProgress);
        }
    }
}

void RepeatForever::onStart() {
    round_->start(target(), this);
}

void RepeatForever::step(float frameTime) {
    round_->step(frameTime);
    while (round_->isDone() && !isStopped()) {
        // Taken before the restart. If a 1-second round has had 2.5 seconds, the next gets 1.5 and
        // the one after it 0.5.
        const float leftOver = round_->elapsed() - round_->duration();
        round_->start(target(), this);
        // An instant round runs once a frame.
        if (round_->duration() <= TimeTolerance || leftOver <= 0) {
            // Without this, a round of no length would never use up the time left over, and the
            // loop would not end.
            return;
        }
        round_->step(leftOver);
    }
}

} // namespace engine
