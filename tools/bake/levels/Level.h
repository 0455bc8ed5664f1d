#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

/// A level as its source describes it: points on the 480 x 320 design area with y up, degrees
/// clockwise, seconds.
namespace bake::levels {

using engine::Vec2;

enum class BodyType { Static, Kinematic, Dynamic };

struct Surface {
    float density = 1;
    float friction = 0.6F;
    float bounce = 0;
};

/// Shuttles to a point and back.
struct Travel {
    Vec2 way;
    float duration;
    /// 0 for ever.
    int legs;
};

struct Spin {
    float degreesPerSecond;
};

/// A door's move, made once: a turn about the hinge and a shift.
struct Opening {
    Vec2 hinge;
    float swing;
    Vec2 slide;
    float duration;
};

/// Anything with a picture and a place.
struct Piece {
    /// Unique in the level; joints, keys and taps refer to it.
    std::string name;
    /// The word that made it: "monkey", "wood", "star".
    std::string kind;
    /// The tag that the game's rules go by.
    std::string tag;
    std::string sheet;
    std::string frame;
    int z = 0;

    Vec2 center;
    float turn = 0;
    Vec2 scale{1, 1};

    /// Convex and anticlockwise round the centre, before scaling. A piece without one is round,
    /// and takes its body from its frame.
    std::vector<Vec2> outline;
    Surface surface;
    BodyType bodyType = BodyType::Static;

    /// What the source sets differently from the material.
    std::optional<float> density;
    std::optional<float> friction;
    std::optional<float> bounce;
    float linearDamping = 0;
    float angularDamping = 0;

    std::variant<std::monostate, Travel, Spin, Opening> motion;
    /// Whether the motion waits for a key.
    bool waits = false;
    /// Wood of one group goes at one tap; the segments of a balloon share one too.
    std::string group;

    engine::Transform toLevel() const { return engine::Transform::compose(center, turn, scale); }
};

struct Key {
    Piece piece;
    std::vector<std::string> targets;
};

struct Spinner {
    Piece piece;
    /// Per physics step, anticlockwise.
    float angularImpulse;
    float duration;
};

struct Bubble {
    Piece piece;
    float gravityScale;
    bool keepsDrift;
};

struct Hole {
    Piece piece;
    std::string partner;
};

struct Joint {
    enum class Kind { Pin, Weld, Rope };

    /// A point of a piece, where it is when the level begins.
    struct End {
        std::string piece;
        Vec2 point;
    };

    Kind kind;
    End first;
    End second;
    /// A pin's least and greatest turn of the second piece.
    std::optional<Vec2> limits = {};
    /// A rope's.
    float length = 0;
};

struct Tap {
    float time;
    /// The piece that is tapped, wherever it is by then.
    std::string target;
    /// From the piece's centre.
    Vec2 offset;
};

struct Level {
    std::string season;
    std::string idea;
    std::vector<Piece> pieces;
    std::vector<Key> keys;
    std::vector<Spinner> spinners;
    std::vector<Bubble> bubbles;
    std::vector<Hole> holes;
    std::vector<Joint> joints;
    std::vector<Tap> solution;

    /// Throws `SourceError` when no piece has the name.
    const Piece& piece(const std::string& name) const;
};

} // namespace bake::levels
