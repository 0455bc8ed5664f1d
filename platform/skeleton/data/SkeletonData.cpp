/*
 * Parses a skeleton file in an order that lets its parts refer to one another by name. Skins,
 * bones and slots are declared before any bone is read, so a parent may stand later in the file
 * than its child. Animations follow once the bones are complete, and both bones and animations add
 * to the list of regions. The skins' symbols come last, one for each region on that list.
 */
#include "skeleton/data/SkeletonData.h"

#include "skeleton/data/AnimationReading.h"
#include "skeleton/data/JsonReading.h"

#include <algorithm>
#include <numeric>

namespace engine::skeleton {
namespace {

void declareSkins(const Json& skins, SkeletonData& skeleton) {
    for (const auto& entry : skins.items()) {
        skeleton.skins.push_back({entry.key(), {}});
    }
    // A skeleton without skins gets one, so that skin 0 exists for posing and each bone's
    // `showsInSkin` has an entry.
    if (skeleton.skins.empty()) {
        skeleton.skins.push_back({"default", {}});
    }
}

/// Runs last, when the slots and the animations have named every region.
void readSkins(const Json& skins, SkeletonData& skeleton) {
    for (Skin& skin : skeleton.skins) {
        const Json& entries = section(skins, skin.name.c_str());
        for (const std::string& region : skeleton.regions) {
            // A region the skin does not mention uses the symbol of its own name, while null
            // leaves it without one: for region "hat", no entry gives "hat", "hat": "cap" gives
            // "cap", and "hat": null gives an empty symbol. Each region gets an entry, so that its
            // index also fits `symbols`.
            const Json symbol = entries.value(region, Json(region));
            skin.symbols.push_back(symbol.is_null() ? "" : symbol.get<std::string>());
        }
    }
}

void declareBones(const Json& bones, bool areSlots, SkeletonData& skeleton) {
    for (const auto& entry : bones.items()) {
        // Bones and slots share one list, and parents and tracks look them up by name alone, so a
        // name must not stand for both.
        if (indexOf(skeleton.bones, entry.key()) != None) {
            reject(inQuotes(entry.key()) + " is both a bone and a slot");
        }
        Bone& bone = skeleton.bones.emplace_back();
        bone.name = entry.key();
        bone.isSlot = areSlots;
    }
}

BoneState readRestPose(const Json& source) {
    const auto [x, y] = readPair(source.value("at", Json{0, 0}));
    const Json scale = source.value("scale", Json(1));
    // A single number scales both axes: 2 becomes 2 and 2.
    const auto [scaleX, scaleY] = readPair(scale.is_array() ? scale : Json{scale, scale});
    const auto [red, green, blue] = readColor(source.value("color", Json("#ffffff")));
    return {.position = {x, y},
            .turn = readNumber(source, "turn", 0),
            .scale = {scaleX, scaleY},
            .tint = {red, green, blue, readNumber(source, "alpha", 1)}};
}

void readSlot(const Json& source, Bone& slot, SkeletonData& skeleton) {
    // A slot that gives no region shows the one of its own name; null leaves it empty at rest,
    // until an animation gives it a region.
    slot.rest.region = readRegion(source.value("region", Json(slot.name)), skeleton.regions);
    const std::string blend = source.value("blend", "normal");
    slot.isAdditive = blend == "add";
    if (!slot.isAdditive && blend != "normal") {
        reject("unknown blend " + inQuotes(blend));
    }
}

void readBone(const Json& source, Bone& bone, SkeletonData& skeleton) {
    expectKeys(source,
               {"parent", "at", "turn", "scale", "color", "alpha", "only", "region", "blend"});
    bone.rest = readRestPose(source);
    if (source.contains("parent")) {
        bone.parent = requireIndex(skeleton.bones, source.at("parent"), "bone or slot");
    }
    // Without "only" the bone shows in every skin. With it, all start as false and the listed ones
    // are switched on: of the skins a, b and c, "only": ["b"] gives false, true, false, and an
    // empty list hides the bone in all.
    bone.showsInSkin.assign(skeleton.skins.size(), !source.contains("only"));
    for (const Json& skin : source.value("only", Json::array())) {
        bone.showsInSkin[requireIndex(skeleton.skins, skin, "skin")] = true;
    }
    if (bone.isSlot) {
        readSlot(source, bone, skeleton);
    } else if (source.contains("region")) {
        reject("only a slot can show a region");
    }
}

// Gives an order for placing bones and leaves the list itself in drawing order. A hand on an arm
// on a body, listed in that order, have depths 2, 1 and 0, so the result is 2, 1, 0.
std::vector<Index> sortParentsFirst(const std::vector<Bone>& bones) {
    std::vector<std::size_t> depths(bones.size());
    for (Index index = 0; index < bones.size(); ++index) {
        for (Index above = bones[index].parent; above != None; above = bones[above].parent) {
            // Among three bones the longest chain has two steps up, so a count above the number of
            // bones can only come from a ring, which would otherwise loop for ever.
            if (++depths[index] > bones.size()) {
                reject("the parents of " + inQuotes(bones[index].name) + " form a ring");
            }
        }
    }
    std::vector<Index> order(bones.size());
    std::iota(order.begin(), order.end(), 0);
    // A parent's depth is one less than its child's, so sorting by depth puts it first; bones of
    // equal depth keep their order.
    std::ranges::stable_sort(order, {}, [&](Index index) { return depths[index]; });
    return order;
}

} // namespace

SkeletonData SkeletonData::parse(std::string_view json) {
    const Json source = parseJson(json);
    expectKeys(source, {"size", "unitsPerPoint", "bones", "slots", "skins", "animations"});

    SkeletonData skeleton;
    const auto [width, height] = readPair(source.value("size", Json{0, 0}));
    skeleton.size = {width, height};
    skeleton.unitsPerPoint = readNumber(source, "unitsPerPoint", skeleton.unitsPerPoint);

    declareSkins(section(source, "skins"), skeleton);
    declareBones(section(source, "bones"), false, skeleton);
    declareBones(section(source, "slots"), true, skeleton);
    for (Bone& bone : skeleton.bones) {
        const Json& entry = source.at(bone.isSlot ? "slots" : "bones").at(bone.name);
        within(bone.name, [&] { readBone(entry, bone, skeleton); });
    }
    skeleton.parentsFirst = sortParentsFirst(skeleton.bones);
    // Needs the finished bones, since tracks name them and only slots accept region keys, and has
    // to run before the skins are read, because its keys can add regions.
    readAnimations(section(source, "animations"), skeleton);
    readSkins(section(source, "skins"), skeleton);
    return skeleton;
}

} // namespace engine::skeleton
