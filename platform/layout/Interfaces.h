#pragma once

#include <functional>
#include <string_view>

namespace engine {
class Node;
class Ref;
class Value;
} // namespace engine

/// What a node class may inherit in order to take part in the reading of its layout.
namespace layout {

class MemberAssigner {
public:
    virtual ~MemberAssigner() = default;

    /// Offers a descendant that has a member name; `target` is the ancestor being asked. The
    /// ancestors are asked from the nearest outwards until one returns true. See `MemberBinder`.
    virtual bool onAssignMemberVariable(engine::Ref* target, std::string_view name,
                                        engine::Node* node) = 0;

    /// Hands `target`, the node itself, one of its custom properties, after its typed ones and in
    /// the order of their names. The reader does not mind the answer.
    virtual bool onAssignCustomProperty(engine::Ref* /*target*/, std::string_view /*name*/,
                                        const engine::Value& /*value*/) {
        return false;
    }
};

class LoadedListener {
public:
    virtual ~LoadedListener() = default;

    /// The node has its properties, its parent, its loaded children and its members.
    virtual void onNodeLoaded() = 0;
};

class SelectorResolver {
public:
    using Handler = std::function<void()>;

    virtual ~SelectorResolver() = default;

    /// What a descendant button with that handler name calls; empty passes the question outwards.
    virtual Handler onResolveHandler(std::string_view name) = 0;
};

} // namespace layout
