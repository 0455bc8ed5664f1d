/*
 * Bakes a skeleton file into the JSON that the game reads and gathers the drawings for its atlas.
 * Flattening may yield more symbols than are needed, as a rig dresses all of its own skins.
 * Parsing the baked JSON then both checks it and tells which symbols the skeleton's skins use.
 */
#include "rigging/SkeletonSource.h"

#include "rigging/Rig.h"

#include <algorithm>

namespace bake {
namespace {

using namespace engine;
using namespace engine::skeleton;

constexpr float MostPages = 8;

/// Leaves out the symbols of rig skins that this skeleton never wears.
std::vector<Drawing> takeWornSymbols(const SkeletonData& skeleton, Symbols symbols) {
    std::vector<Drawing> worn;
    for (const Skin& skin : skeleton.skins) {
        for (const std::string& name : skin.symbols) {
            // Extracting empties the entry, so a symbol that several skins share is taken once.
            if (auto symbol = symbols.extract(name)) {
                worn.push_back(std::move(symbol.mapped()));
            }
        }
    }
    return worn;
}

} // namespace

SkeletonSource loadSkeleton(const Path& file, const Sources& sources) {
    Rig rig(file, "", sources);
    Symbols symbols;
    Json baked = rig.flatten(symbols);
    // Only the skeleton's own values are carried over, not those of its rigs.
    for (const char* key : {"size", "unitsPerPoint"}) {
        if (rig.source().contains(key)) {
            baked[key] = rig.source().at(key);
        }
    }

    SkeletonSource skeleton;
    skeleton.json = baked.dump();
    skeleton.symbols = takeWornSymbols(SkeletonData::parse(skeleton.json), std::move(symbols));
    skeleton.density = readNumber(rig.source(), "density", StandardDensity);
    skeleton.fewestPages =
        static_cast<std::size_t>(std::clamp(readNumber(rig.source(), "pages", 1), 1.f, MostPages));
    return skeleton;
}

} // namespace bake
