/*
 * Flattens a skeleton file and the rigs that its slots include into one JSON skeleton.
 * Construction parses the file and, recursively, its rigs. Flattening first notes which regions
 * are in use, and passes those that an animation shows on a rig's slot down to that rig. It then
 * spells out the skins, and last flattens each rig and merges it under the name of the slot that
 * includes it. That order matters, because a rig has to know the regions its includer shows before
 * it is flattened itself.
 */
#include "rigging/Rig.h"

namespace bake {
namespace {

using namespace engine;
using namespace engine::skeleton;

constexpr int DeepestRig = 8;

/// Calls `visit` with the slot and the region of every key that shows one.
template <typename Visit>
void forEachRegionKey(Json& animations, Visit visit) {
    for (Json& animation : animations) {
        for (auto& [slot, tracks] : animation.items()) {
            if (!tracks.contains("region")) {
                continue;
            }
            for (Json& key : tracks.at("region")) {
                // A key without a string in second place names no region and is passed over. The
                // region is handed on by reference, so that the visitor can rename it in place.
                if (key.is_array() && key.size() > 1 && key[1].is_string()) {
                    visit(slot, key[1]);
                }
            }
        }
    }
}

/// Moves a flattened rig into the skeleton that includes it.
class Merger {
public:
    Merger(const std::string& name, Json& skeleton) : name_(name), skeleton_(skeleton) {}

    void merge(Json carrier, Json rig) {
        // Comes first because the carrier, the `only` lists and the skin entries all depend on
        // worn_, and because it reads the `skin` that is erased next.
        chooseSkins(carrier.value("skin", Json()), rig.at("skins"));
        carrier.erase("include");
        carrier.erase("skin");
        addCarrier(std::move(carrier));
        mergeBones(rig, "bones");
        mergeBones(rig, "slots");
        mergeSkins(rig.at("skins"));
        mergeAnimations(rig.at("animations"));
    }

private:
    std::string prefixed(const std::string& name) const { return name_ + '.' + name; }

    // Fills worn_ from the slot's `skin`: an object that pairs skins of the skeleton with skins of
    // the rig, one rig skin for all, or nothing. With nothing, a skin wears the rig's skin of the
    // same name, or else its first. If the skeleton has `day` and `night` and the rig only `day`,
    // both wear `day`. An object may leave skins out, and those do not show the rig.
    void chooseSkins(const Json& choice, const Json& rigSkins) {
        const Json& ownSkins = skeleton_.at("skins");
        if (choice.is_object()) {
            worn_ = choice;
        } else {
            for (const auto& [skin, entries] : ownSkins.items()) {
                const std::string usual = rigSkins.contains(skin) ? skin : rigSkins.begin().key();
                worn_[skin] = choice.is_null() ? Json(usual) : choice;
            }
        }
        for (const auto& [skin, rigSkin] : worn_.items()) {
            if (!ownSkins.contains(skin)) {
                fail("the skeleton has no skin " + inQuotes(skin));
            }
            if (!rigSkins.contains(rigSkin.get<std::string>())) {
                fail("the rig has no skin " + rigSkin.dump());
            }
        }
    }

    // The including slot becomes a bone that the rig hangs from, so its name must not be taken by
    // another bone.
    void addCarrier(Json carrier) {
        if (skeleton_.at("bones").contains(name_)) {
            fail("a bone has this name too");
        }
        // A partial choice limits the bone to the skins it names, unless the slot has an `only` of
        // its own.
        if (!carrier.contains("only") && worn_.size() < skeleton_.at("skins").size()) {
            for (const auto& [skin, rigSkin] : worn_.items()) {
                carrier["only"].push_back(skin);
            }
        }
        skeleton_["bones"][name_] = std::move(carrier);
    }

    // Serves slots as well as bones, since both refer to others by the same fields. In a rig
    // carried by `hat`, `brim` becomes `hat.brim`, and its parent is `hat` if it had none.
    void mergeBones(Json& rig, const char* list) {
        for (auto& [name, bone] : rig.at(list).items()) {
            bone["parent"] = bone.contains("parent") ? prefixed(bone.at("parent")) : name_;
            if (bone.value("region", Json()).is_string()) {
                bone["region"] = prefixed(bone.at("region"));
            }
            if (bone.contains("only")) {
                bone["only"] = skinsWearing(bone.at("only"));
            }
            skeleton_[list][prefixed(name)] = std::move(bone);
        }
    }

    // Translates a list of the rig's skins into the skeleton's. If `day` and `night` both wear
    // `plain`, a list of `plain` becomes `day` and `night`.
    Json skinsWearing(const Json& rigSkins) const {
        Json skins = Json::array();
        for (const auto& [skin, rigSkin] : worn_.items()) {
            if (std::find(rigSkins.begin(), rigSkins.end(), rigSkin) != rigSkins.end()) {
                skins.push_back(skin);
            }
        }
        return skins;
    }

    void mergeSkins(const Json& rigSkins) {
        for (auto& [skin, entries] : skeleton_.at("skins").items()) {
            // A skin that does not wear the rig gets null for each of the rig's regions, so that
            // the skeleton's skins go on listing the same regions. The rig's first skin then
            // serves only for the region names, which its flattened skins have in common.
            const bool isWorn = worn_.contains(skin);
            const Json& worn =
                isWorn ? rigSkins.at(worn_.at(skin).get<std::string>()) : rigSkins.front();
            for (const auto& [region, symbol] : worn.items()) {
                entries[prefixed(region)] = isWorn ? symbol : Json();
            }
        }
    }

    void mergeAnimations(Json& animations) {
        forEachRegionKey(animations,
                         [&](const std::string&, Json& region) { region = prefixed(region); });
        for (auto& [name, animation] : animations.items()) {
            Json merged = Json::object();
            for (auto& [key, value] : animation.items()) {
                if (key == "play") {
                    prefixClips(value);
                }
                // `play` and `duration` are the animation's own settings and keep their names. The
                // other keys name bones or slots, which were given the prefix when they were
                // merged.
                merged[key == "play" || key == "duration" ? key : prefixed(key)] = std::move(value);
            }
            skeleton_["animations"][prefixed(name)] = std::move(merged);
        }
    }

    // A clip is a bare name or an object that has the name under `clip`. Both refer to animations
    // of the rig, so they need the prefix that those get.
    void prefixClips(Json& clips) const {
        for (Json& clip : clips) {
            Json& name = clip.is_object() ? clip.at("clip") : clip;
            name = prefixed(name);
        }
    }

    std::string name_;
    Json& skeleton_;
    Json worn_ = Json::object(); ///< The rig's skin for each skin of the skeleton that shows it.
};

} // namespace

Rig::Rig(const Path& file, const std::string& name, const Sources& sources, int depth)
    : source_(parseJson(readFile(file))),
      wardrobe_(Path(file).replace_extension(".svg"), name, sources.library) {
    expectKeys(source_, {"size", "unitsPerPoint", "density", "pages", "bones", "slots", "skins",
                         "animations"});
    // The skeleton has depth 0, so rigs may nest eight deep. Without the limit, a rig that
    // includes itself would recurse until the stack ran out.
    if (depth > DeepestRig) {
        fail("rigs include one another without end");
    }
    for (const auto& entry : section(source_, "slots").items()) {
        if (entry.value().contains("include")) {
            const std::string rig = entry.value().at("include");
            includes_[entry.key()] = within("rigs/" + rig + ".json", [&] {
                const Path path = sources.root / "skeletons/rigs" / (rig + ".json");
                return std::make_unique<Rig>(path, rig, sources, depth + 1);
            });
        }
    }
}

Json Rig::flatten(Symbols& symbols) {
    Json slots = section(source_, "slots");
    for (auto& [name, slot] : slots.items()) {
        if (!includes_.contains(name)) {
            // A slot shows the region of its own name unless it gives one. An existing value is
            // left alone, even a null, which then uses no region.
            slot.emplace("region", name);
            if (slot.at("region").is_string()) {
                wardrobe_.use(slot.at("region"));
            }
        }
    }
    Json animations = section(source_, "animations");
    // Must run before the skins are spelled out below, which covers only the regions noted by
    // then.
    forEachRegionKey(animations, [&](const std::string& slot, Json& region) {
        region = useRegion(slot, region);
    });

    Json skeleton = {{"bones", section(source_, "bones")},
                     {"slots", Json::object()},
                     {"skins", wardrobe_.spellOut(section(source_, "skins"), symbols)},
                     {"animations", animations}};
    for (const auto& entry : slots.items()) {
        if (const auto rig = includes_.find(entry.key()); rig == includes_.end()) {
            skeleton["slots"][entry.key()] = entry.value();
        } else {
            // The merger checks and extends the skeleton's bones and skins, so they have to be in
            // place already.
            within(entry.key(), [&] {
                Merger(entry.key(), skeleton).merge(entry.value(), rig->second->flatten(symbols));
            });
        }
    }
    return skeleton;
}

// Follows a dotted slot name down the rigs. For `star` on `hat.brim.pin`, the rig in `hat` is
// asked about `brim.pin`, and the rig in its `brim` about `pin`. That last one notes `star` in its
// wardrobe, and the prefixes are added on the way back, which gives `hat.brim.star`. A name whose
// first part includes no rig counts as this file's own slot.
std::string Rig::useRegion(const std::string& slot, const std::string& region) {
    const std::size_t dot = slot.find('.');
    const auto rig = includes_.find(slot.substr(0, dot));
    if (dot == std::string::npos || rig == includes_.end()) {
        wardrobe_.use(region);
        return region;
    }
    return rig->first + '.' + rig->second->useRegion(slot.substr(dot + 1), region);
}

} // namespace bake
