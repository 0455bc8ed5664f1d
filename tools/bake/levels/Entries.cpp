/*
 * Builds the nested dictionaries for nodes, sprites and animations in a level file. Positions of
 * nodes pass through `inWorld` or `inParent`, which turn y downwards and divide by the design
 * size. Tracks are made first, as lists of keys at even intervals, and `animationEntry` then joins
 * them and derives the length from their last keys.
 */
#include "levels/Entries.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace bake::levels {
namespace {

// The first key is at frame 0, so n values end at (n - 1) * `spacing`: 4 values 2 frames apart end
// at 6. `describe` turns a value into the form the track type stores.
template <class T, class Describe>
Track makeTrack(const char* type, const char* valueKey, const std::vector<T>& values, int spacing,
                const Describe& describe) {
    Track track{type, {}};
    int frameIndex = 0;
    for (const T& value : values) {
        track.keys.push_back(ValueMap{{"frameIndex", frameIndex}, {valueKey, describe(value)}});
        frameIndex += spacing;
    }
    return track;
}

} // namespace

std::string braces(Vec2 pair) {
    return engine::format("{%.6f,%.6f}", pair.x, pair.y);
}

std::string flipped(Vec2 point) {
    return braces({point.x, -point.y});
}

// Moves the origin to the top left corner before y is flipped: the centre (240,160) becomes
// (240,-160) and then "{0.500000,0.500000}".
std::string inWorld(Vec2 point) {
    return inParent(point - Vec2{0, DesignSize.height});
}

// The fractions are of the design area, whatever the size of the parent: (10,-120) gives
// "{0.020833,0.375000}".
std::string inParent(Vec2 offset) {
    return flipped({offset.x / DesignSize.width, offset.y / DesignSize.height});
}

// The name serves as uuid as well, so two nodes with one name would share their identity.
ValueMap nodeEntry(const char* type, const std::string& name, std::string position, int z) {
    return {{"nodeType", type},
            {"name", name},
            {"uuid", name},
            {"tags", ValueVector{}},
            {"anchor", braces(engine::Center)},
            {"generalPosition", std::move(position)},
            {"zOrder", z}};
}

// A frame makes `file` a sheet in levels/; without one `file` is a whole image in images/ and no
// sprite name is written.
ValueMap spriteEntry(const std::string& name, std::string position, const std::string& file,
                     const std::string& frame) {
    ValueMap entry = nodeEntry("LHSprite", name, std::move(position));
    entry["imageFileName"] = file;
    entry["relativeImagePath"] = frame.empty() ? "images/" : "levels/";
    if (!frame.empty()) {
        entry["spriteName"] = frame;
    }
    return entry;
}

// An entry holds one property class; a second call replaces the first.
void setProperty(ValueMap& entry, const char* className, ValueMap values) {
    entry["userPropertyName"] = className;
    entry["userPropertyInfo"] = std::move(values);
}

Track frameTrack(const std::vector<std::string>& frames, int spacing) {
    return makeTrack("LHSpriteFrameProperty", "spriteSheetName", frames, spacing,
                     [](const std::string& frame) { return frame; });
}

// Unlike the position of a node, these keys stay in points and only have y flipped; they aren't
// divided by the design size.
Track positionTrack(const std::string& node, const std::vector<Vec2>& positions, int spacing) {
    return makeTrack("LHPositionProperty", "positions", positions, spacing, [&node](Vec2 position) {
        return ValueMap{{node, flipped(position)}};
    });
}

Track rotationTrack(const std::string& node, const std::vector<float>& degrees, int spacing) {
    return makeTrack("LHRotationProperty", "rotations", degrees, spacing, [&node](float angle) {
        return ValueMap{{node, angle}};
    });
}

// Tracks are stored by type, so of two with the same type only the later remains. A track needs at
// least one key, as its last is read. The latest key of all sets the length: a bee's positions end
// at 72 and its wingbeats at 70, which gives 72.
Value animationEntry(const std::string& name, Playback playback, const std::vector<Track>& tracks) {
    ValueMap properties;
    int lastFrame = 0;
    for (const Track& track : tracks) {
        properties[track.type] = ValueMap{{"type", track.type}, {"Frames", track.keys}};
        lastFrame = std::max(lastFrame, track.keys.back()["frameIndex"].asInt());
    }
    const bool isEndless = playback == Playback::Endless;
    return ValueMap{
        {"name", name},        {"active", isEndless},      {"repetitions", isEndless ? 0 : 1},
        {"fps", AnimationFps}, {"totalFrames", lastFrame}, {"properties", std::move(properties)}};
}

} // namespace bake::levels
