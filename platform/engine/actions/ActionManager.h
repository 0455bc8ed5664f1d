#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// Steps the running actions in the order they were started, and holds each until it ends.
/// An action may start and stop anything; what it starts is first stepped in the next frame.
class ActionManager {
public:
    /// `paused` counts only for a node without actions; a later one shares its elders' state.
    void run(Action* action, Node* node, bool paused);
    /// Runs the action whether or not the node is on stage, and holds the node until it ends.
    void runDetached(Action* action, Node* node);

    Action* find(const Node* node, int tag) const;
    std::size_t count(const Node* node) const;

    void stop(const Node* node, const Action* action);
    void stopAll(const Node* node);
    void stopEverything();
    /// Holds, or lets go on, the actions that the node has now.
    void setPaused(const Node* node, bool paused);

    void update(float frameTime);

private:
    struct Run {
        /// Null once the run is over.
        RefPtr<Action> action;
        Node* node = nullptr;
        RefPtr<Node> heldNode;
        bool paused = false;
    };

    Run& add(Action* action, Node* node, bool paused);
    void advance(Run& run, float frameTime);
    void end(Run& run);

    std::vector<std::unique_ptr<Run>> runs_;
    std::unordered_map<const Node*, std::vector<Run*>> byNode_;
};

} // namespace engine
