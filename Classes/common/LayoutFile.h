#pragma once

#include "layout/Reader.h"
#include "loaders/QOGenericLoader.h"

#include <string>

namespace engine {
class Label;
class ScrollView;
} // namespace engine

namespace detail {

// Never defined: overload resolution finds the loader of a node's nearest base class.
layout::NodeLoader* baseLoaderOf(engine::Node*);
layout::SpriteLoader* baseLoaderOf(engine::Sprite*);
layout::NineSliceLoader* baseLoaderOf(engine::NineSliceSprite*);
layout::ScrollViewLoader* baseLoaderOf(engine::ScrollView*);
qo::UiTextLoader* baseLoaderOf(engine::Label*);
qo::NodeButtonLoader* baseLoaderOf(qo::NodeButton*);
qo::ButtonLoader* baseLoaderOf(qo::Button*);

} // namespace detail

/// A loader that makes its nodes with `T::create(args...)` and knows the properties of whatever `T`
/// is: a node, a sprite, a label, a button or a list. Variables among the arguments must outlive
/// the reading.
template <class T, class... Args>
layout::NodeLoader* loaderFor(Args&&... args) {
    using BaseLoader = std::remove_pointer_t<decltype(detail::baseLoaderOf(std::declval<T*>()))>;
    return qo::GenericLoader<T, BaseLoader>::loader(std::forward<Args>(args)...);
}

/// The same for nodes made by `T::create<Kind>(args...)`, a kind of `T`.
template <class T, class Kind, class... Args>
layout::NodeLoader* kindLoaderFor(Args&&... args) {
    using BaseLoader = std::remove_pointer_t<decltype(detail::baseLoaderOf(std::declval<T*>()))>;
    return qo::GenericLoader<T, BaseLoader, Kind>::loader(std::forward<Args>(args)...);
}

/// One reading of a layout, with the common widgets and the classes that are its own:
///
///     return LayoutFile("level-dialogs/LevelIntro")
///         .with<FriendRankingNode>("FriendRankingNode", level)
///         .open<LevelIntro>(level);
class LayoutFile {
public:
    explicit LayoutFile(std::string path);

    /// Has the layout's nodes of that class name made by `T::create(args...)`.
    template <class T, class... Args>
    LayoutFile& with(std::string className, Args&&... args) {
        library_.add(std::move(className), loaderFor<T>(std::forward<Args>(args)...));
        return *this;
    }

    /// Has the layout's nodes of that class name made by `T::create<Kind>(args...)`.
    template <class T, class Kind, class... Args>
    LayoutFile& withKind(std::string className, Args&&... args) {
        library_.add(std::move(className), kindLoaderFor<T, Kind>(std::forward<Args>(args)...));
        return *this;
    }

    /// Reads the layout, whose root has the file's own name as its class name and is made by
    /// `T::create(args...)`. The pool holds the result, which is null when the reading fails.
    template <class T, class... Args>
    T* open(Args&&... args) {
        return with<T>(fileName(), std::forward<Args>(args)...).template read<T>();
    }

    /// The same, as the only child of a new scene.
    template <class T, class... Args>
    engine::Scene* openScene(Args&&... args) {
        with<T>(fileName(), std::forward<Args>(args)...);
        return layout::readScene(path_, library_);
    }

    /// Reads a layout whose root class is known already; null when the root is no `T`.
    template <class T>
    T* read() const {
        return layout::readAs<T>(path_, library_);
    }

private:
    std::string fileName() const;

    std::string path_;
    layout::LoaderLibrary library_;
};
