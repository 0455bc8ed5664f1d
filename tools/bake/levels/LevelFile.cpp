/*
 * Turns a level into two property lists: the scene, and the solution with its taps. levelFile
 * wraps the scene in one world node, whose children worldChildren gathers by handing each list of
 * the level to its own entry builder. The builders for keys, spinners, bubbles and holes take
 * sprite and body from pieceEntry and add a property of their own. Entries refer to one another by
 * piece name, so names must be unique, and a name that a key or joint holds must belong to a piece
 * of the level.
 */
#include "levels/LevelFile.h"

#include "levels/Catalogue.h"
#include "levels/Dressing.h"
#include "levels/PieceEntry.h"

#include <algorithm>

namespace bake::levels {
namespace {

/// Of the strip that shows the texture; the rope fills a little over half of it.
constexpr float RopeThickness = 8;
constexpr int RopeSegments = 24;
/// The length of rope that one repeat of its texture covers.
constexpr float RopeTwist = 8;

void append(ValueVector& entries, const ValueVector& more) {
    entries.insert(entries.end(), more.begin(), more.end());
}

// Pieces without a group become children of the world at once, in the order of the level. The
// others are collected by group name and follow at the end, one node for each group, sorted by
// name because the map is ordered. Travel marks go straight into the world, ahead of their piece.
ValueVector pieceEntries(const Level& level) {
    ValueVector entries;
    std::map<std::string, ValueVector> groups;
    for (const Piece& piece : level.pieces) {
        append(entries, travelMarkEntries(piece));
        if (piece.group.empty()) {
            entries.push_back(pieceEntry(piece, inWorld(piece.center)));
        } else {
            groups[piece.group].push_back(pieceEntry(piece, inParent(piece.center)));
        }
    }
    for (auto& [name, members] : groups) {
        // The group node sits at the level's origin, so its members keep their level coordinates
        // and are merely written relative to a parent.
        ValueMap group = nodeEntry("LHNode", "group/" + name, inWorld({}), layer::Solid);
        group["children"] = std::move(members);
        entries.push_back(std::move(group));
    }
    return entries;
}

Value keyEntry(const Level& level, const Key& key) {
    ValueMap entry = pieceEntry(key.piece, inWorld(key.piece.center));
    // There must be at least one target, which readKey ensures. The first one decides the
    // property: the route of a travelling piece is copied into the key, because addMotion leaves
    // it out of a platform that waits.
    const Piece& first = level.piece(key.targets.front());
    if (const auto* travel = std::get_if<Travel>(&first.motion)) {
        setProperty(entry, "LHKeyForPlatformInfo",
                    {{"platform", first.name},
                     {"deltaX", travel->way.x},
                     {"deltaY", travel->way.y},
                     {"loop", travel->legs},
                     {"duration", travel->duration}});
    } else {
        // readKey allows two targets at most, so the last is the second. With a single target,
        // object2 is an empty string.
        const std::string second = key.targets.size() > 1 ? key.targets.back() : "";
        setProperty(entry, "LHKeyInfo", {{"object1", first.name}, {"object2", second}});
    }
    return entry;
}

Value spinnerEntry(const Spinner& spinner) {
    ValueMap entry = pieceEntry(spinner.piece, inWorld(spinner.piece.center));
    setProperty(entry, "LHSpinnerInfo",
                {{"angularImpulse", spinner.angularImpulse}, {"delta", spinner.duration}});
    return entry;
}

/// Bubbles and holes are sprites inside an asset, which takes the name and the property.
Value assetEntry(Piece piece, int z, const char* className, ValueMap values) {
    ValueMap asset = nodeEntry("LHAsset", piece.name, inWorld(piece.center), z);
    setProperty(asset, className, std::move(values));
    // The asset has already taken the plain name, so the sprite inside gets a longer one: "bubble"
    // holds "bubble/sprite". The piece is a copy, and the level keeps its own name.
    piece.name += "/sprite";
    asset["children"] = ValueVector{Value(pieceEntry(piece, inParent({})))};
    return asset;
}

Value bubbleEntry(const Bubble& bubble) {
    return assetEntry(
        bubble.piece, layer::Item, "LHBubbleInfo",
        {{"ignoreHorizontal", !bubble.keepsDrift}, {"affectedGravityScale", bubble.gravityScale}});
}

Value holeEntry(const Hole& hole) {
    return assetEntry(hole.piece, layer::Marker, "LHHoleInfo", {{"connectedHole", hole.partner}});
}

// Gives the part of a joint's entry that depends on its kind. A pin without limits still lists
// both angles, as 0, with enableLimit off. A rope leaves the switch and is built below it.
ValueMap jointValues(const Joint& joint) {
    switch (joint.kind) {
    case Joint::Kind::Pin:
        return {{"nodeType", "LHRevoluteJoint"},
                {"enableLimit", joint.limits.has_value()},
                {"lowerAngle", joint.limits.value_or(Vec2{}).x},
                {"upperAngle", joint.limits.value_or(Vec2{}).y}};
    case Joint::Kind::Weld:
        return {{"nodeType", "LHWeldJoint"}};
    case Joint::Kind::Rope:
        break;
    }
    // The texture starts at the rope's left end. Only a whole number of repeats keeps it from
    // jumping when a swinging rope's ends change sides.
    const float twists = std::ceil(joint.length / RopeTwist);
    return {{"nodeType", "LHRopeJoint"},
            {"collideConnected", true},
            {"length", joint.length},
            {"thickness", RopeThickness},
            {"segments", RopeSegments},
            {"shouldDraw", true},
            {"useTexture", true},
            {"relativeImagePath", "levels/rope.png"},
            {"uvRepetitions", braces({1, twists})},
            {"colorOverlay", "{{1,1},{1,1}}"},
            {"alpha", 255.0}};
}

Value jointEntry(const Level& level, const Joint& joint, std::size_t index) {
    // Joint ends are stored in level coordinates. Undoing the piece's own transform makes them
    // relative to that piece, whatever its place and turn.
    const auto onPiece = [&level](const Joint::End& end) {
        return flipped(level.piece(end.piece).toLevel().inverse().apply(end.point));
    };
    ValueMap entry = jointValues(joint);
    // merge adds only the keys that are missing, so the values from jointValues win over those of
    // the plain node.
    entry.merge(nodeEntry("", "joint/" + std::to_string(index), "", layer::Rope));
    // A joint has no position of its own; its two ends place it.
    entry.erase("generalPosition");
    entry["spriteAUUID"] = joint.first.piece;
    entry["relativePosA"] = onPiece(joint.first);
    entry["spriteBUUID"] = joint.second.piece;
    entry["relativePosB"] = onPiece(joint.second);
    return entry;
}

ValueVector worldChildren(const Level& level) {
    ValueVector children{backgroundEntry(level.season), foregroundEntry()};
    append(children, pieceEntries(level));
    for (const Key& key : level.keys) {
        children.push_back(keyEntry(level, key));
    }
    std::ranges::transform(level.spinners, std::back_inserter(children), spinnerEntry);
    std::ranges::transform(level.bubbles, std::back_inserter(children), bubbleEntry);
    std::ranges::transform(level.holes, std::back_inserter(children), holeEntry);
    // Joints have no name in the level, so their index supplies one: "joint/0", "joint/1" and so
    // on.
    for (std::size_t index = 0; index < level.joints.size(); ++index) {
        children.push_back(jointEntry(level, level.joints[index], index));
    }
    return children;
}

/// The game draws the same pictures at every content scale.
Value deviceEntry(float contentScale) {
    return ValueMap{{"size", braces(DesignSize.pointAt({contentScale, contentScale}))},
                    {"suffix", "hd"},
                    {"ratio", contentScale}};
}

} // namespace

Value levelFile(const Level& level) {
    const Value world = ValueMap{{"nodeType", "LHGameWorldNode"},
                                 {"name", "world"},
                                 {"tags", ValueVector{}},
                                 {"children", worldChildren(level)}};
    return ValueMap{{"designResolution", "{480,320}"},
                    {"devices", ValueVector{deviceEntry(1), deviceEntry(2), deviceEntry(4)}},
                    {"backgroundColor", "{{0,0},{0,1}}"},
                    {"tags", ValueVector{}},
                    {"children", ValueVector{world}}};
}

// The taps keep the order of the level. checkRules has refused a level whose times run backwards,
// so nothing is sorted here.
Value solutionFile(const Level& level) {
    ValueVector taps;
    for (const Tap& tap : level.solution) {
        taps.push_back(ValueMap{
            {"time", tap.time}, {"target", tap.target}, {"x", tap.offset.x}, {"y", tap.offset.y}});
    }
    return ValueMap{{"idea", level.idea}, {"taps", std::move(taps)}};
}

} // namespace bake::levels
