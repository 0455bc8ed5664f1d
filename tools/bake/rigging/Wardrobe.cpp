/*
 * Decides which symbol each region shows in each skin of one file. Regions are noted first;
 * spelling out then applies the skins' rules to them and adds the chosen drawings to a map shared
 * with other files, so a region noted later gets no entry.
 */
#include "rigging/Wardrobe.h"

#include "picture/Splicing.h"

namespace bake {

using namespace engine;
using namespace engine::skeleton;

// The scope becomes a prefix in the atlas: `brim` in scope `hat` is named `hat/brim`.
Wardrobe::Wardrobe(const Path& svg, const std::string& scope, const SvgLibrary& library)
    : prefix_(scope.empty() ? "" : scope + '/'), library_(library) {
    if (exists(svg)) {
        within(svg.filename().string(), [&] { svg_.emplace(svg); });
    }
}

Json Wardrobe::spellOut(const Json& skins, Symbols& symbols) const {
    Json spelled = Json::object();
    for (const auto& [skin, rules] : skins.items()) {
        spelled[skin] = Json::object();
    }
    // Merging a rig needs at least one skin to wear.
    if (spelled.empty()) {
        spelled["default"] = Json::object();
    }
    for (const std::string& region : regions_) {
        bool isKnown = false;
        for (auto& [skin, entries] : spelled.items()) {
            const Json& rules = section(skins, skin.c_str());
            entries[region] = choose(region, rules, symbols);
            // A rule may hide a region with null, but a region that no rule names and no symbol
            // fits in any skin is an error.
            isKnown = isKnown || rules.contains(region) || !entries[region].is_null();
        }
        if (!isKnown) {
            fail("no symbol stands for the region " + inQuotes(region));
        }
    }
    return spelled;
}

// A rule for the region itself comes first, and must be null or name a symbol that exists.
// Otherwise the region replaces the star in the `*` rule: `winter-*` makes `winter-hat` of `hat`,
// and plain `hat` is tried if that is no symbol.
Json Wardrobe::choose(const std::string& region, const Json& rules, Symbols& symbols) const {
    if (rules.contains(region)) {
        const Json& id = rules.at(region);
        Json symbol = id.is_null() ? id : take(id, symbols);
        if (symbol.is_null() && !id.is_null()) {
            fail("there is no symbol " + id.dump());
        }
        return symbol;
    }
    std::string pattern = rules.value("*", "*");
    if (const std::size_t star = pattern.find('*'); star != std::string::npos) {
        pattern.replace(star, 1, region);
    }
    const Json symbol = take(pattern, symbols);
    return symbol.is_null() ? take(region, symbols) : symbol;
}

Json Wardrobe::take(const std::string& id, Symbols& symbols) const {
    const SvgFile* const file = svg_ ? &*svg_ : nullptr;
    const pugi::xml_node element = findElement(id, file, library_);
    // Covers a null node too, whose name is empty.
    if (!isSymbol(element)) {
        return nullptr;
    }
    const std::string name = prefix_ + id;
    // The scope is the rig's name and not the slot's, so slots that include the same rig share its
    // drawings.
    if (!symbols.contains(name)) {
        Drawing drawing = within(id, [&] { return splice(element, file, library_); });
        drawing.name = name;
        symbols[name] = std::move(drawing);
    }
    return name;
}

} // namespace bake
