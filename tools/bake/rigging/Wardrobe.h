#pragma once

#include "kinds/Kinds.h"
#include "skeleton/data/JsonReading.h"

#include <optional>
#include <set>

namespace bake {

using Json = engine::Json;

/// Drawings by their names in the atlas.
using Symbols = std::map<std::string, Drawing>;

/// Finds the symbols that stand for the regions of one skeleton or rig file.
class Wardrobe {
public:
    /// The SVG file need not exist. `scope` sets its symbols apart from those of other files.
    Wardrobe(const Path& svg, const std::string& scope, const SvgLibrary& library);

    void use(const std::string& region) { regions_.insert(region); }

    /// Turns the rules of each skin into a symbol, or null, for every region in use.
    Json spellOut(const Json& skins, Symbols& symbols) const;

private:
    Json choose(const std::string& region, const Json& rules, Symbols& symbols) const;

    /// The symbol's name in the atlas, or null if there is no such symbol.
    Json take(const std::string& id, Symbols& symbols) const;

    std::optional<SvgFile> svg_;
    std::string prefix_;
    const SvgLibrary& library_;
    std::set<std::string> regions_;
};

} // namespace bake
