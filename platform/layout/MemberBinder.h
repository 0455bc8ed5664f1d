#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "layout/StandIns.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace layout {

/// Stores an offered node in the member of its name, and reads as whether there was one:
///
///     return target == this && MemberBinder(name, node)
///         .bind("levelLabel", levelLabel_)
///         .bind("playButton", playButton_);
///
/// A node of the wrong class is hidden, leaves the member as it was and still counts as bound.
///
/// Asked the reader's last question (see `StandIns`), every `bind` fills its member with a
/// stand-in if it is still null, and the binder reads as false, so that a chain of `||` reaches
/// every member. A member that a layout may leave out, and that the code checks for null, is bound
/// with `optional`: it is neither reported nor filled.
class MemberBinder {
public:
    MemberBinder(std::string_view name, engine::Node* node)
        : name_(name), node_(node),
          standIns_(name == StandIns::Question ? dynamic_cast<StandIns*>(node) : nullptr) {}

    /// `member` is a plain pointer, a `RefPtr` or a `WeakPtr`.
    template <class Pointer>
    MemberBinder& bind(std::string_view name, Pointer& member, const char* file = __builtin_FILE(),
                       const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
        if (standIns_) {
            if (!member) {
                member = standIns_->fill<Class<Pointer>>(name, file, function, line);
            }
        } else {
            take(name, member);
        }
        return *this;
    }

    /// The same for a member that a layout may lack; one of the wrong kind is still reported.
    template <class Pointer>
    MemberBinder&
    optional(std::string_view name, Pointer& member, const char* file = __builtin_FILE(),
             const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
        if (!standIns_ && !take(name, member)) {
            engine::log::check(false, file, function, line, "member:" + std::string(name));
        }
        return *this;
    }

    operator bool() const { return bound_; }

private:
    template <class Pointer>
    using Class = std::remove_pointer_t<decltype(&*std::declval<Pointer&>())>;

    /// False when the offered node is of the wrong kind.
    template <class Pointer>
    bool take(std::string_view name, Pointer& member) {
        if (name != name_) {
            return true;
        }
        bound_ = true;
        if (auto* node = dynamic_cast<Class<Pointer>*>(node_)) {
            member = node;
            return true;
        }
        // Whatever it holds is not shown, as if it were missing.
        if (node_) {
            node_->setVisible(false);
        }
        return false;
    }

    std::string_view name_;
    engine::Node* node_;
    StandIns* standIns_;
    bool bound_ = false;
};

} // namespace layout
