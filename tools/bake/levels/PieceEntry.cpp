/*
 * Writes one piece as a sprite entry with everything the game needs to run it. pieceEntry starts
 * from a plain sprite, adds the body, then the motion, and collects children for surface overrides
 * and bees. addMotion turns the piece's motion into a platform, a wheel or an animation. The marks
 * of a travelling piece are entries of their own, made by travelMarkEntries, and the platform
 * finds them by names derived from the piece's.
 */
#include "levels/PieceEntry.h"

#include "levels/Catalogue.h"
#include "levels/Dressing.h"

#include <algorithm>

namespace bake::levels {
namespace {

constexpr int PolygonShape = 4;
constexpr int SheetShape = 6;
constexpr int EveryCategory = 0xFFFF;

// Used both for the mark itself and for the platform that refers to it, so the two cannot drift
// apart: "bar" gives "bar/start".
std::string startMarkOf(const Piece& piece) {
    return piece.name + "/start";
}

std::string endMarkOf(const Piece& piece) {
    return piece.name + "/end";
}

// A piece with an outline gets one polygon and a fixture. One without gets the sheet shape, and
// neither polygon nor surface values are written here.
Value bodyEntry(const Piece& piece) {
    ValueMap body{{"shape", piece.outline.empty() ? SheetShape : PolygonShape},
                  {"type", static_cast<int>(piece.bodyType)},
                  {"gravityScale", 1.0},
                  // A sleeper would hang in the air when a door slides from under it.
                  {"allowSleep", piece.bodyType != BodyType::Dynamic},
                  {"linearDamping", piece.linearDamping},
                  {"angularDamping", piece.angularDamping}};
    if (!piece.outline.empty()) {
        // The file lists a polygon clockwise.
        ValueVector polygon;
        // The outline is kept counterclockwise, which is what contains relies on, so it is read
        // backwards. Its points are converted with flipped, as jointEntry does for points on a
        // piece.
        std::transform(piece.outline.rbegin(), piece.outline.rend(), std::back_inserter(polygon),
                       flipped);
        body["ovalShape"] = ValueVector{Value(std::move(polygon))};
        // These are the piece's basic surface values. Options from the source do not change them
        // but are written as children by surfaceEntries.
        body["genericFixture"] = ValueMap{{"name", piece.kind},
                                          {"density", piece.surface.density},
                                          {"friction", piece.surface.friction},
                                          {"restitution", piece.surface.bounce},
                                          {"category", 1},
                                          {"mask", EveryCategory}};
    }
    return body;
}

/// The children whose properties override the piece's surface.
ValueVector surfaceEntries(const Piece& piece) {
    ValueVector entries;
    const auto add = [&](const char* className, const char* key, std::optional<float> value) {
        // An option that was not given makes no child, so the fixture's own value stands. One
        // given as 0 does make a child.
        if (value) {
            ValueMap info = nodeEntry("LHNode", piece.name + "/" + key, inParent({}));
            info["tags"] = ValueVector{"INFO"};
            setProperty(info, className, {{key, *value}});
            entries.push_back(std::move(info));
        }
    };
    add("LHFixtureDensityInfo", "density", piece.density);
    add("LHFixtureFrictionInfo", "friction", piece.friction);
    add("LHFixtureRestitutionInfo", "restitution", piece.bounce);
    return entries;
}

/// A key for every frame, because the file knows neither eases nor arcs.
Value openingAnimation(const Piece& piece, const Opening& opening) {
    // At least one frame, because the count divides below; a very short duration would round to 0.
    const int frames = std::max(1, static_cast<int>(std::lround(opening.duration * AnimationFps)));
    std::vector<Vec2> positions;
    std::vector<float> rotations;
    // Both ends are included, so there is one more key than there are frames: closed at the first,
    // fully open at the last.
    for (int frame = 0; frame <= frames; ++frame) {
        const float time = static_cast<float>(frame) / static_cast<float>(frames);
        // Eases in and out: a quarter of the time gives 0.0625 * 2.5 = 0.16 of the way, half gives
        // exactly half, and the speed is 0 at both ends.
        const float progress = time * time * (3 - 2 * time);
        // Turns the centre about the hinge while the hinge itself slides. The centre has to be
        // taken relative to the hinge first, or the piece would swing about the level's origin.
        const auto moved = engine::Transform::compose(opening.hinge + opening.slide * progress,
                                                      opening.swing * progress, {1, 1});
        // Track positions have the design height taken off: a point at the top edge gets y 0, and
        // lower ones are negative.
        positions.push_back(moved.apply(piece.center - opening.hinge) - Vec2{0, DesignSize.height});
        // The track holds full angles, so the piece's own turn is part of each.
        rotations.push_back(piece.turn + opening.swing * progress);
    }
    return animationEntry(
        "open", Playback::OnceWhenStarted,
        {positionTrack(piece.name, positions, 1), rotationTrack(piece.name, rotations, 1)});
}

// Adds what the piece's motion needs and leaves a piece without one as it is.
void addMotion(ValueMap& entry, const Piece& piece) {
    if (const auto* travel = std::get_if<Travel>(&piece.motion)) {
        entry["subclassNodeType"] = "Platform";
        // A waiting platform carries no route of its own. Its key holds the numbers and hands them
        // over, as keyEntry shows.
        if (!piece.waits) {
            setProperty(entry, "LHPlatformInfo",
                        {{"source", startMarkOf(piece)},
                         {"destination", endMarkOf(piece)},
                         {"duration", travel->duration},
                         {"loop", travel->legs}});
        }
    } else if (const auto* spin = std::get_if<Spin>(&piece.motion)) {
        entry["subclassNodeType"] = "Wheel";
        // The level counts degrees clockwise and the file radians the other way, so 90 degrees a
        // second becomes -1.57. A waiting wheel has its speed written too, with spin off.
        setProperty(entry, "LHWheelInfo",
                    {{"angularVelocity", -engine::toRadians(spin->degreesPerSecond)},
                     {"spin", !piece.waits}});
    } else if (const auto* opening = std::get_if<Opening>(&piece.motion)) {
        entry["animations"] = ValueVector{openingAnimation(piece, *opening)};
    }
}

} // namespace

// The caller chooses the position, because only it knows whether the sprite hangs in the world, a
// group or an asset.
ValueMap pieceEntry(const Piece& piece, std::string position) {
    ValueMap entry =
        spriteEntry(piece.name, std::move(position), piece.sheet + ".png", piece.frame);
    // The game knows animals and foods by name; everything else it finds by its identifier.
    entry["name"] = piece.kind;
    entry["tags"] = ValueVector{piece.tag};
    entry["zOrder"] = piece.z;
    entry["rotation"] = piece.turn;
    entry["scale"] = braces(piece.scale);
    entry["nodePhysics"] = bodyEntry(piece);
    addMotion(entry, piece);

    ValueVector children = surfaceEntries(piece);
    if (piece.tag == "ANIMAL" || piece.tag == "FOOD") {
        // This replaces whatever addMotion put under the same two keys. applyOptions reads no
        // motion for animals and foods, so the two do not meet.
        entry["subclassNodeType"] = "Matcher";
        entry["animations"] = matcherAnimations(piece);
    }
    if (piece.kind == "honey") {
        std::ranges::copy(beeEntries(piece), std::back_inserter(children));
    }
    entry["children"] = std::move(children);
    return entry;
}

ValueVector travelMarkEntries(const Piece& piece) {
    const auto* travel = std::get_if<Travel>(&piece.motion);
    if (!travel) {
        return {};
    }
    const auto mark = [](const std::string& name, Vec2 point) {
        ValueMap entry = spriteEntry(name, inWorld(point), "movable-platform.png", "end-marker");
        entry["zOrder"] = layer::Marker;
        return entry;
    };
    // The first mark is at the piece's starting centre, the second one journey further. A piece
    // that waits for a key has marks as well.
    return {mark(startMarkOf(piece), piece.center),
            mark(endMarkOf(piece), piece.center + travel->way)};
}

} // namespace bake::levels
