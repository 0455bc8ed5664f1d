/*
 * Applies the options that follow a piece in the source, changing the piece in place. applyOptions
 * goes from turn to body to motion to group, and the order matters: a motion overrides the body
 * type that the flags chose, and the group depends on the final type. Options that do not suit a
 * piece are left unread in the statement.
 */
#include "levels/PieceOptions.h"

namespace bake::levels {
namespace {

constexpr float DefaultTravelTime = 2;
constexpr float DefaultOpeningTime = 0.8F;

// Called only for motions that last a time, so "time" stays unread on other pieces.
float duration(Statement& statement, float fallback) {
    const float time = statement.numberOption("time").value_or(fallback);
    if (time <= 0) {
        throw SourceError("a time must be above 0");
    }
    return time;
}

void applyBody(Statement& statement, Piece& piece) {
    if (statement.flag("loose")) {
        piece.bodyType = BodyType::Dynamic;
    }
    // Checked after "loose", so "fixed" wins when both are given. With neither, the piece keeps
    // the type it was made with.
    if (statement.flag("fixed")) {
        piece.bodyType = BodyType::Static;
    }
    piece.density = statement.numberOption("density");
    piece.friction = statement.numberOption("friction");
    piece.bounce = statement.numberOption("bounce");
    if (const auto damping = statement.numberOption("damping")) {
        piece.linearDamping = *damping;
        piece.angularDamping = *damping;
    }
}

void applyMotion(Statement& statement, Piece& piece, Vec2 origin) {
    // Only one motion is taken: travel comes before spin, and spin before swing and slide, which
    // may be combined.
    if (const auto way = statement.pointOption("travel")) {
        // The cast drops a fraction, so 2.9 legs become 2.
        const auto legs = static_cast<int>(statement.numberOption("legs").value_or(0));
        piece.motion = Travel{*way, duration(statement, DefaultTravelTime), legs};
        piece.waits = statement.flag("waits");
    } else if (const auto speed = statement.numberOption("spin")) {
        piece.motion = Spin{*speed};
        piece.waits = statement.flag("waits");
    } else {
        const auto swing = statement.numberOption("swing");
        const auto slide = statement.pointOption("slide");
        if (!swing && !slide) {
            return;
        }
        // The origin, for example the foot of a post, serves as the hinge.
        piece.motion = Opening{origin, swing.value_or(0), slide.value_or(Vec2{}),
                               duration(statement, DefaultOpeningTime)};
        // A door has no "waits" flag: it always waits, so checkKeys demands exactly one key for
        // it.
        piece.waits = true;
    }
    piece.bodyType = BodyType::Kinematic;
}

} // namespace

void applyOptions(Statement& statement, Piece& piece, Vec2 origin) {
    if (const auto turn = statement.numberOption("turn")) {
        // Carries the centre around the origin, so a post turned about its foot keeps the foot in
        // place. Turning the piece alone would spin it about its middle.
        piece.center =
            engine::Transform::compose(origin, *turn, {1, 1}).apply(piece.center - origin);
        piece.turn += *turn;
    }
    applyBody(statement, piece);
    if (piece.tag != "ANIMAL" && piece.tag != "FOOD") {
        applyMotion(statement, piece, origin);
    }
    // Has to follow applyMotion, which makes moving pieces kinematic. Those never join a group.
    if (piece.tag == "WOOD" && piece.bodyType != BodyType::Kinematic) {
        piece.group = statement.wordOption("group").value_or("");
    }
}

} // namespace bake::levels
