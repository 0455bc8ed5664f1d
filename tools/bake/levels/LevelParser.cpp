/*
 * Reads a level's source line by line into a Level and then has checkRules judge the whole. The
 * first word of a line picks a reader, which takes its arguments from the Statement in order and
 * appends to the lists of level_. Most solid pieces pass through add, which applies the options
 * and gives the name; items such as stars, keys and holes are only named. Keys, joints and taps
 * look their pieces up in what has been read so far, so a piece must stand above the lines that
 * mention it.
 */
#include "levels/LevelParser.h"

#include "levels/Catalogue.h"
#include "levels/LevelRules.h"
#include "levels/PieceOptions.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace bake::levels {
namespace {

/// Ground, ice and lava longer than this are laid in several bars.
constexpr float LongestBar = 230;
/// How far below a round piece its support is looked for.
constexpr float FootProbe = 3;

constexpr float SpinnerImpulse = 0.15F;
constexpr float SpinnerDuration = 0.25F;
constexpr float BubbleGravityScale = -0.15F;

// Works for a convex outline listed counterclockwise: a point inside lies to the left of each
// edge, or on it. For the edge (0,0) to (10,0), the point (5,-1) gives a cross product of -10 and
// is outside. A round piece has no outline and contains nothing.
bool contains(const Piece& piece, Vec2 point) {
    const Vec2 local = piece.toLevel().inverse().apply(point);
    for (std::size_t index = 0; index < piece.outline.size(); ++index) {
        const Vec2 from = piece.outline[index];
        const Vec2 to = piece.outline[(index + 1) % piece.outline.size()];
        if ((to - from).cross(local - from) < 0) {
            return false;
        }
    }
    return !piece.outline.empty();
}

class LevelParser {
public:
    // seasonOf throws for a number outside the range of levels, so a wrong number is refused
    // before a line is read.
    explicit LevelParser(int number) { level_.season = seasonOf(number); }

    Level parse(std::string_view source);

private:
    void readLine(Statement& statement);
    void readSolid(Statement& statement, const Material& material);
    void readBars(Statement& statement, const Material& material);
    void readWheel(Statement& statement);
    void readBalloon(Statement& statement);
    void readStar(Statement& statement);
    void readKey(Statement& statement);
    void readSpinner(Statement& statement);
    void readBubble(Statement& statement);
    void readHoles(Statement& statement);
    void readPin(Statement& statement);
    void readWeld(Statement& statement);
    void readRope(Statement& statement);
    void readTap(Statement& statement);

    Joint::End readRopeEnd(Statement& statement);
    std::string addFastener(std::string_view frame, Vec2 point);
    void addStanding(Statement& statement, Piece piece, Vec2 foot);
    void add(Statement& statement, Piece piece, Vec2 origin);
    Piece named(Piece piece, std::optional<std::string> name = {});
    std::string freshName(const std::string& stem);

    Level level_;
    // Names that are taken, whether given in the source or made up, including those of balloon
    // groups.
    std::set<std::string> names_;
};

Level LevelParser::parse(std::string_view source) {
    std::istringstream lines{std::string(source)};
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // The count is raised before the rest of the condition is looked at, so it goes up for
        // every line. Only the very first line can give the idea.
        if (++lineNumber == 1 && line.starts_with("# ")) {
            level_.idea = line.substr(2);
        }
        try {
            Statement statement(line);
            if (statement.hasMore()) {
                readLine(statement);
            }
            statement.finish();
        } catch (const SourceError& error) {
            throw SourceError("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    // The level is moved out, so a parser serves for one source only.
    return std::move(level_);
}

// Tries the fixed words first, then the materials, then the animals and foods. A word in the table
// therefore wins over a material of the same name.
void LevelParser::readLine(Statement& statement) {
    static const std::map<std::string, void (LevelParser::*)(Statement&)> readers{
        {"wheel", &LevelParser::readWheel},     {"balloon", &LevelParser::readBalloon},
        {"star", &LevelParser::readStar},       {"key", &LevelParser::readKey},
        {"spinner", &LevelParser::readSpinner}, {"bubble", &LevelParser::readBubble},
        {"holes", &LevelParser::readHoles},     {"pin", &LevelParser::readPin},
        {"weld", &LevelParser::readWeld},       {"rope", &LevelParser::readRope},
        {"tap", &LevelParser::readTap},
    };
    const std::string word = statement.word();
    if (const auto reader = readers.find(word); reader != readers.end()) {
        (this->*reader->second)(statement);
    } else if (const Material* material = findMaterial(word)) {
        readSolid(statement, *material);
    } else if (makeMatcher(word, {})) {
        // The call in the condition, at a zero position, only tests the word. The piece is made
        // again once its foot has been read.
        const Vec2 foot = statement.point();
        addStanding(statement, *makeMatcher(word, foot), foot);
    } else {
        throw SourceError("there is no such thing as \"" + word + "\"");
    }
}

// A material followed by a point is a line of bars. Otherwise a shape and its foot follow, then
// the sizes that the shape needs. Sizes are read while the piece is made, ahead of the options
// that add takes.
void LevelParser::readSolid(Statement& statement, const Material& material) {
    if (statement.nextIsPoint()) {
        readBars(statement, material);
        return;
    }
    const std::string shape = statement.word();
    const Vec2 foot = statement.point();
    if (shape == "post") {
        // makeBar is given the left edge of the post, half a thickness beside the foot, from
        // bottom to top. The options still turn the post about the foot itself.
        const Vec2 leftFoot = foot - Vec2{BarThickness / 2, 0};
        const Vec2 leftTop = leftFoot + Vec2{0, statement.positiveNumber()};
        add(statement, makeBar(material, level_.season, leftFoot, leftTop), foot);
    } else if (shape == "crate") {
        addStanding(statement, makeCrate(material, foot, statement.positiveNumber()), foot);
    } else if (shape == "ball") {
        addStanding(statement, makeBall(material, foot, statement.positiveNumber()), foot);
    } else if (shape == "wedge") {
        const auto [width, height] = statement.point();
        add(statement, makeWedge(material, foot, {width, height}, statement.flag("mirrored")),
            foot);
    } else if (shape == "block" && material.word == "ground") {
        const Vec2 to = statement.point();
        add(statement, makeBlock(level_.season, foot, to, statement.positiveNumber()), foot);
    } else {
        throw SourceError("there is no such shape as \"" + shape + "\"");
    }
}

// Reads a line through two or more points and lays a bar between each pair of neighbours.
// Stretches that are too long get extra corners, except in a material that comes in shapes.
void LevelParser::readBars(Statement& statement, const Material& material) {
    std::vector<Vec2> corners{statement.point()};
    do {
        const Vec2 from = corners.back();
        const Vec2 to = statement.point();
        // A stretch of 500 gives 500 / 230 = 2.17, so 3 bars, with corners added at one third and
        // two thirds of the way.
        const float count =
            material.comesInShapes ? 1 : std::ceil(from.distanceTo(to) / LongestBar);
        for (float index = 1; index < count; ++index) {
            corners.push_back(engine::mix(from, to, index / count));
        }
        corners.push_back(to);
    } while (statement.nextIsPoint());

    // Every bar of the line takes the same options, and the first takes the name.
    const Statement options = statement;
    for (std::size_t index = 1; index < corners.size(); ++index) {
        // Reading an option uses it up, so each bar starts again from the saved statement. The
        // last round leaves the statement fully read for finish.
        statement = options;
        if (index > 1) {
            // The name is read and dropped for later bars, which get made-up names. Otherwise the
            // second bar would fail because the name is taken.
            statement.wordOption("name");
        }
        // All bars share the first corner as their origin, so a turn or a hinge moves the line as
        // one rigid shape.
        add(statement, makeBar(material, level_.season, corners[index - 1], corners[index]),
            corners.front());
    }
}

void LevelParser::readWheel(Statement& statement) {
    const Vec2 center = statement.point();
    add(statement, makeWheel(center, statement.positiveNumber()), center);
}

// Makes several pieces that share a fresh group name and so end up under one node. They bypass
// add, so bounce is the only option they take.
void LevelParser::readBalloon(Statement& statement) {
    const Vec2 from = statement.point();
    const Vec2 to = statement.point();
    const auto bounce = statement.numberOption("bounce");
    const std::string group = freshName("whole-balloon");
    for (Piece& segment : makeBalloon(from, to)) {
        segment.group = group;
        segment.bounce = bounce;
        level_.pieces.push_back(named(std::move(segment)));
    }
}

void LevelParser::readStar(Statement& statement) {
    do {
        level_.pieces.push_back(named(makeItem("STAR", "game-items", "star", statement.point())));
    } while (statement.hasMore());
}

// The key goes into its own list and not into level_.pieces, so addStanding never finds it as a
// support and countOf does not count it.
void LevelParser::readKey(Statement& statement) {
    Key key{named(makeItem("KEY", "game-items", "switch", statement.point())), {}};
    bool startsTravel = false;
    do {
        const Piece& target = level_.piece(statement.word());
        startsTravel |= std::holds_alternative<Travel>(target.motion);
        key.targets.push_back(target.name);
    } while (statement.hasMore());

    // This matches what keyEntry can write: one platform with its route, or two objects.
    if (key.targets.size() > (startsTravel ? 1U : 2U)) {
        throw SourceError("a key starts one travelling piece, or up to two others");
    }
    level_.keys.push_back(std::move(key));
}

void LevelParser::readSpinner(Statement& statement) {
    const Vec2 center = statement.point();
    const bool rollsRight = statement.flag("right");
    // Equal flags mean that both directions were given, or neither.
    if (rollsRight == statement.flag("left")) {
        throw SourceError("a spinner rolls the animal either left or right");
    }
    const char* frame = rollsRight ? "spinner-clockwise" : "spinner-anticlockwise";
    Piece piece = named(makeItem("SPINNER", "game-items", frame, center));
    piece.bodyType = BodyType::Kinematic;
    const float impulse = SpinnerImpulse * statement.numberOption("power").value_or(1);
    // A roll to the right is clockwise, which is a negative impulse: with power 2, it is -(0.15 *
    // 2) = -0.3.
    level_.spinners.push_back({std::move(piece), rollsRight ? -impulse : impulse,
                               statement.numberOption("time").value_or(SpinnerDuration)});
}

void LevelParser::readBubble(Statement& statement) {
    Piece piece = named(makeItem("BUBBLE", "bubble", "bubble", statement.point()));
    // Lift multiplies the negative gravity scale, so a lift of 2 gives -0.3 and a faster rise.
    const float lift = statement.numberOption("lift").value_or(1);
    level_.bubbles.push_back(
        {std::move(piece), BubbleGravityScale * lift, statement.flag("drift")});
}

// Both holes are named before either is stored, because each has to name the other. A line adds
// two, so the number of holes is even.
void LevelParser::readHoles(Statement& statement) {
    const Piece first = named(makeItem("HOLE", "magic-hole", "magic-hole", statement.point()));
    const Piece second = named(makeItem("HOLE", "magic-hole", "magic-hole", statement.point()));
    level_.holes.push_back({first, second.name});
    level_.holes.push_back({second, first.name});
}

void LevelParser::readPin(Statement& statement) {
    const Vec2 point = statement.point();
    // The name is copied, not referenced: addFastener below appends to level_.pieces, which may
    // move the pieces in memory.
    const std::string turning = level_.piece(statement.word()).name;
    // Without a second piece, the first turns on a new fastener at the same point.
    const std::string base =
        statement.hasMore() ? level_.piece(statement.word()).name : addFastener("joint-pin", point);
    level_.joints.push_back(
        {Joint::Kind::Pin, {base, point}, {turning, point}, statement.pointOption("limits")});
}

void LevelParser::readWeld(Statement& statement) {
    const Piece& first = level_.piece(statement.word());
    const Piece& second = level_.piece(statement.word());
    // Both ends share one point, the middle of the second piece.
    level_.joints.push_back(
        {Joint::Kind::Weld, {first.name, second.center}, {second.name, second.center}});
}

void LevelParser::readRope(Statement& statement) {
    const Joint::End first = readRopeEnd(statement);
    const Joint::End second = readRopeEnd(statement);
    const float slack = statement.numberOption("slack").value_or(0);
    // The rope is as long as the distance between its ends plus the slack: from (0,0) to (30,40)
    // with slack 10 it is 60.
    level_.joints.push_back(
        {Joint::Kind::Rope, first, second, {}, first.point.distanceTo(second.point) + slack});
}

/// "X,Y" is a hook in the backdrop, "NAME" the middle of a piece and "NAME@X,Y" a point on it.
Joint::End LevelParser::readRopeEnd(Statement& statement) {
    if (statement.nextIsPoint()) {
        const Vec2 point = statement.point();
        return {addFastener("rope-anchor", point), point};
    }
    const std::string text = statement.word();
    // "beam@10,20" splits into the piece "beam" and the point (10,20), in level coordinates;
    // jointEntry makes it relative later. Without "@" the whole word is the name.
    const std::size_t at = text.find('@');
    const Piece& piece = level_.piece(text.substr(0, at));
    return {piece.name, at == std::string::npos ? piece.center : parsePoint(text.substr(at + 1))};
}

// The time is taken as it stands; checkRules compares the order once all taps are known.
void LevelParser::readTap(Statement& statement) {
    const float time = statement.number();
    const Piece& target = level_.piece(statement.word());
    if (target.tag != "WOOD" && target.tag != "ANIMAL") {
        throw SourceError("only wood and animals answer to a tap");
    }
    level_.solution.push_back(
        {time, target.name, statement.pointOption("offset").value_or(Vec2{})});
}

std::string LevelParser::addFastener(std::string_view frame, Vec2 point) {
    Piece piece = named(makeItem("FASTENER", "game-items", frame, point));
    piece.z = layer::Fastener;
    return level_.pieces.emplace_back(std::move(piece)).name;
}

/// A round piece whose foot is on a slope is raised until it rests on it.
void LevelParser::addStanding(Statement& statement, Piece piece, Vec2 foot) {
    // Finds the first piece, in source order, that contains a point just under the foot. Only
    // pieces from earlier lines can be found.
    const auto support = std::ranges::find_if(level_.pieces, [foot](const Piece& other) {
        return contains(other, foot - Vec2{0, FootProbe});
    });
    if (piece.outline.empty() && support != level_.pieces.end()) {
        // Reduces the turn to between -45 and 45 degrees, because a support turned by 90 is level
        // again, on another side.
        const float slope = std::remainder(support->turn, 90.0F);
        // A circle touching a slope has its centre higher above the foot than its radius, by 1 /
        // cos. With radius 20 and a slope of 30 degrees, that is 20 / 0.866 = 23.1.
        piece.center.y = foot.y + (piece.center.y - foot.y) / std::cos(engine::toRadians(slope));
    }
    add(statement, std::move(piece), foot);
}

void LevelParser::add(Statement& statement, Piece piece, Vec2 origin) {
    applyOptions(statement, piece, origin);
    level_.pieces.push_back(named(std::move(piece), statement.wordOption("name")));
}

// Reserves the given name, or makes one from the kind. A given name that is taken is an error,
// while a made-up one moves on to the next number.
Piece LevelParser::named(Piece piece, std::optional<std::string> name) {
    if (name && !names_.insert(*name).second) {
        throw SourceError("the name \"" + *name + "\" is taken");
    }
    piece.name = name ? *name : freshName(piece.kind);
    return piece;
}

/// "monkey", then "monkey-2" and so on.
std::string LevelParser::freshName(const std::string& stem) {
    std::string name = stem;
    // insert both tests the name and reserves it, so the result is taken by the time it is
    // returned.
    for (int suffix = 2; !names_.insert(name).second; ++suffix) {
        name = stem + "-" + std::to_string(suffix);
    }
    return name;
}

} // namespace

Level parseLevel(std::string_view source, int number) {
    Level level = LevelParser(number).parse(source);
    // The rules need the complete level: a key may stand far below the piece that waits for it.
    checkRules(level, number);
    return level;
}

} // namespace bake::levels
