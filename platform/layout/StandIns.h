#pragma once

#include "engine/scene/Node.h"
#include "layout/Interfaces.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace layout {

/// Where the members that a layout lacks, or has of the wrong kind, are made up. After a node's
/// children and members, and before its loaded call, the reader offers the node this holder under
/// the name `Question`; the node's `MemberBinder` then visits every member and hands each one that
/// is still null to `fill`. So the node's code runs on unchanged, and the screen goes on without
/// the member.
///
/// A stand-in is a node of the member's own class that nobody sees or touches: the holder, which
/// the owner keeps as a hidden child once it holds anything, draws nothing and lets no touch
/// through to its descendants. It still runs, so that actions and timers started on a stand-in end
/// as they would.
class StandIns : public engine::Node {
public:
    /// The member name of the last question to a member assigner.
    static constexpr std::string_view Question = "(stand-ins)";

    /// Asks `owner`, a node of the layout class `className`, for its members, and keeps the
    /// stand-ins of the missing ones. Each missing one gives one assertion line that names the
    /// class and the member, unless `quietly`.
    static void fillMissing(engine::Node& owner, MemberAssigner& assigner,
                            std::string_view className, bool quietly = false);

    /// Whether the node is a stand-in, for code that must not point at it.
    static bool holds(const engine::Node& node) {
        return dynamic_cast<const StandIns*>(node.parent()) != nullptr;
    }

    /// The stand-in for the null member `name`, of class `T`.
    template <class T>
    T* fill(std::string_view name, const char* file, const char* function, int line) {
        report(name, file, function, line);
        T* standIn = createStandIn<T>();
        keep(standIn);
        return standIn;
    }

    void visit(engine::Renderer& /*renderer*/,
               const engine::Transform& /*parentToWorld*/) override {}
    bool letsTouchThrough(engine::Vec2 /*worldPoint*/) const override { return false; }

    StandIns(std::string_view className, bool quietly);

private:
    template <class T>
    static T* createStandIn() {
        static_assert(!std::is_abstract_v<T>, "a member's class must be one that can stand in");
        if constexpr (requires {
                          { T::create() } -> std::same_as<T*>;
                      }) {
            return T::create();
        } else {
            return engine::create<T>();
        }
    }

    void report(std::string_view name, const char* file, const char* function, int line) const;
    /// Gives the stand-in its own stand-ins, quietly, and its loaded call.
    void keep(engine::Node* standIn);

    std::string className_;
    bool quietly_;
};

} // namespace layout
