/*
 * Keeps one run per started action, in starting order, plus an index from each node to its
 * unfinished runs. The stop methods and a finished step go through `end`, which takes the run out
 * of the index but leaves its emptied record in the list until the next `update` sweeps it out. A
 * node has an index entry only while it has an unfinished run.
 */
#include "engine/actions/ActionManager.h"

#include "engine/core/Guarded.h"

namespace engine {

void ActionManager::run(Action* action, Node* node, bool paused) {
    if (ENGINE_ASSERT(action)) {
        const auto elders = byNode_.find(node);
        // An entry never holds an empty list, so `front` is valid whenever the node is found.
        add(action, node, elders == byNode_.end() ? paused : elders->second.front()->paused);
    }
}

void ActionManager::runDetached(Action* action, Node* node) {
    if (ENGINE_ASSERT(action)) {
        add(action, node, false).heldNode = node;
    }
}

Action* ActionManager::find(const Node* node, int tag) const {
    if (const auto found = byNode_.find(node); found != byNode_.end()) {
        for (const Run* run : found->second) {
            if (run->action->tag() == tag) {
                return run->action;
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::count(const Node* node) const {
    const auto found = byNode_.find(node);
    return found == byNode_.end() ? 0 : found->second.size();
}

void ActionManager::stop(const Node* node, const Action* action) {
    if (const auto found = byNode_.find(node); found != byNode_.end()) {
        for (Run* run : found->second) {
            if (run->action == action) {
                end(*run);
                // `end` has changed the list being looped over, and may have erased it, so the
                // loop must not go on.
                return;
            }
        }
    }
}

void ActionManager::stopAll(const Node* node) {
    // Looked up afresh each time, because `end` may erase the entry and stopping an action may
    // start or stop others.
    for (auto found = byNode_.find(node); found != byNode_.end(); found = byNode_.find(node)) {
        end(*found->second.back());
    }
}

void ActionManager::stopEverything() {
    while (!byNode_.empty()) {
        stopAll(byNode_.begin()->first);
    }
}

void ActionManager::setPaused(const Node* node, bool paused) {
    if (const auto found = byNode_.find(node); found != byNode_.end()) {
        for (Run* run : found->second) {
            run->paused = paused;
        }
    }
}

void ActionManager::update(float frameTime) {
    // Finished runs are dropped only here, so a `Run&` in use stays valid while actions stop each
    // other during the frame.
    std::erase_if(runs_, [](const auto& run) { return !run->action; });

    // Actions only ever append, so the count marks what was there when the frame began.
    const std::size_t runCount = runs_.size();
    // Goes by index, because a step may start actions and so make the vector reallocate; the runs
    // themselves stay put behind their pointers.
    for (std::size_t index = 0; index < runCount; ++index) {
        advance(*runs_[index], frameTime);
    }
}

ActionManager::Run& ActionManager::add(Action* action, Node* node, bool paused) {
    Run& run = *runs_.emplace_back(std::make_unique<Run>(Run{action, node, nullptr, paused}));
    byNode_[node].push_back(&run);
    // Started only once it is listed, so that code run by the start can already find or stop it.
    action->start(node);
    return run;
}

void ActionManager::advance(Run& run, float frameTime) {
    if (!run.action || run.paused) {
        return;
    }
    // The step may stop the action and remove the node.
    const RefPtr<Node> node = run.node;
    const RefPtr<Action> action = run.action;
    runGuarded([&] { action->step(frameTime); });
    // The step may have ended this run already, and a second `end` would look for an index entry
    // that may be gone.
    if (run.action && action->isDone()) {
        end(run);
    }
}

void ActionManager::end(Run& run) {
    const auto siblings = byNode_.find(run.node);
    std::erase(siblings->second, &run);
    if (siblings->second.empty()) {
        byNode_.erase(siblings);
    }
    // Let go of last, because a destructor may come back here to stop more.
    const RefPtr<Node> heldNode = std::move(run.heldNode);
    // Emptying `run.action` marks the run as over before `stop` runs, so nothing reached from
    // there finds it still active.
    const RefPtr<Action> action = std::move(run.action);
    action->stop();
}

} // namespace engine
