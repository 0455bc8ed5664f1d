#pragma once

#include "engine/scene/Node.h"

#include <string>

/// How one level node remembers another: without holding it, and only while both are in the level.
class LHNodeLink {
public:
    /// `owner` is the node that has this link as a member.
    explicit LHNodeLink(const engine::Node& owner) : owner_(owner) {}

    /// Null when there is none, or it has left the owner's level.
    engine::Node* get() const;
    void set(engine::Node* node);
    /// Has `get` look for the UUID in the game world, until it has been found once.
    void setUUID(std::string uuid) { wantedUUID_ = std::move(uuid); }

private:
    const engine::Node& owner_;
    mutable engine::WeakPtr<engine::Node> node_;
    mutable std::string wantedUUID_;
};
