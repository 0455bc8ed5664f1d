#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace layout {

/// Stores an offered node in the member of its name, and reads as whether there was one:
///
///     return target == this && MemberBinder(name, node)
///         .bind("levelLabel", levelLabel_)
///         .bind("playButton", playButton_);
///
/// A node of the wrong class leaves the member null, gives an assertion line that names the
/// caller, and still counts as bound.
class MemberBinder {
public:
    MemberBinder(std::string_view name, engine::Node* node) : name_(name), node_(node) {}

    /// `member` is a plain pointer, a `RefPtr` or a `WeakPtr`.
    template <class Pointer>
    MemberBinder& bind(std::string_view name, Pointer& member, const char* file = __builtin_FILE(),
                       const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
        if (name == name_) {
            auto* node = dynamic_cast<decltype(&*member)>(node_);
            engine::log::check(node != nullptr, file, function, line);
            member = node;
            bound_ = true;
        }
        return *this;
    }

    operator bool() const { return bound_; }

private:
    std::string_view name_;
    engine::Node* node_;
    bool bound_ = false;
};

} // namespace layout
