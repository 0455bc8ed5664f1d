#pragma once

#include "loaders/QOLoaders.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace qo {

class Button;
class NodeButton;

namespace detail {

/// A loader that leaves the making of its nodes to a function. It is instantiated once for each
/// base rather than for each node class, which keeps the many loaders of a screen cheap to compile.
template <class BaseLoader>
class FunctionLoader final : public BaseLoader {
public:
    explicit FunctionLoader(std::function<engine::Node*()> creator)
        : creator_(std::move(creator)) {}

    engine::Node* createNode() override { return creator_(); }

private:
    std::function<engine::Node*()> creator_;
};

} // namespace detail

/// Makes loaders for the node class `T`, whose properties `BaseLoader` applies:
///
///     library.add("LevelIntro", GenericLoader<LevelIntro, NodeButtonLoader>::loader(level));
template <class T, class BaseLoader = layout::NodeLoader, class... Tags>
class GenericLoader {
    static_assert(!std::is_base_of_v<NodeButtonLoader, BaseLoader> ||
                  std::is_base_of_v<NodeButton, T>);
    static_assert(!std::is_base_of_v<ButtonLoader, BaseLoader> || std::is_base_of_v<Button, T>);

public:
    /// A loader, held by the pool, that makes each node with `T::create<Tags...>(args...)`.
    /// Temporaries are stored. Variables are held by reference, and must outlive the reading.
    template <class... Args>
    static BaseLoader* loader(Args&&... args) {
        const auto creator = [kept = std::tuple<Args...>(std::forward<Args>(args)...)] {
            return std::apply([](auto&... each) { return create(each...); }, kept);
        };
        return engine::make<detail::FunctionLoader<BaseLoader>>(creator);
    }

private:
    /// Returns a `T`, so that a `create` merely inherited from a base class does not compile.
    template <class... Args>
    static T* create(Args&... args) {
        if constexpr (sizeof...(Tags) == 0) {
            return T::create(args...);
        } else {
            return T::template create<Tags...>(args...);
        }
    }
};

} // namespace qo
