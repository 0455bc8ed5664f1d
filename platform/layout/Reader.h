#pragma once

#include "engine/scene/Node.h"
#include "layout/LoaderLibrary.h"

#include <string_view>

namespace engine {
class Scene;
}

/// Builds node trees from layout files, which docs/layouts.md describes. Engine thread only.
namespace layout {

/// The root of the layout `name` (a path without ".json"), held by the pool. Each node is created,
/// gets its properties, its parent, then its children and members, then stand-ins for the members
/// that it still lacks (see `StandIns`), then its loaded call.
///
/// A missing or malformed file, or an unknown class, gives one log line and null. A missing picture
/// or a name that nobody takes gives a log line and leaves the rest of the tree intact.
engine::Node* read(std::string_view name, const LoaderLibrary& library);

/// Also null when the root is no `T`.
template <class T>
T* readAs(std::string_view name, const LoaderLibrary& library) {
    return dynamic_cast<T*>(read(name, library));
}

/// A new scene whose only child is the layout's root; null when `read` fails.
engine::Scene* readScene(std::string_view name, const LoaderLibrary& library);

} // namespace layout
