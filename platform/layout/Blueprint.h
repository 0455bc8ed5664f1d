#pragma once

#include "engine/files/Value.h"
#include "layout/NodeLoader.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace layout {

/// Gives one parsed value to the loader's handler for its kind.
using Setter = std::function<void(NodeLoader&, const Property&, engine::Size parentSize)>;

/// A picture as a layout names it.
struct PictureName {
    /// Empty for a whole image.
    std::string archive;
    std::string name;

    /// Registers the archive, or loads the image, when need be. Null, with a log line, when there
    /// is no such picture.
    engine::SpriteFrame* find() const;
};

/// One node of a parsed layout, with its styles and its included layout merged in.
struct Blueprint {
    struct Setting {
        std::string_view name;
        Setter apply;
    };

    /// Empty when the properties are left to suggest it.
    std::string className;
    std::string memberName;
    std::string handlerName;
    std::optional<PictureName> picture;
    /// The other properties, by the order in which they are applied.
    std::map<std::size_t, Setting> settings;
    engine::ValueMap customProperties;
    std::vector<Blueprint> children;
};

/// The root of that layout, which is parsed once and then kept. Null, with one log line, when the
/// file or one that it refers to is missing or malformed.
const Blueprint* findBlueprint(std::string_view layoutName);

} // namespace layout
