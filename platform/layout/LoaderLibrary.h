#pragma once

#include "layout/NodeLoader.h"

#include <map>
#include <string>
#include <string_view>

namespace layout {

/// The loaders by the class names that layouts use, with one reference to each. A copy is
/// independent of its original.
class LoaderLibrary {
public:
    /// Knows "Node", "Sprite", "NineSlice", "Label", "ScrollView" and "ControlButton".
    static LoaderLibrary standard();

    /// Takes the place of any loader of that name.
    void add(std::string className, NodeLoader* loader);
    /// Null when there is none.
    NodeLoader* find(std::string_view className) const;

private:
    std::map<std::string, engine::RefPtr<NodeLoader>, std::less<>> loaders_;
};

} // namespace layout
