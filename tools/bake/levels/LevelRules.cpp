/*
 * Checks a finished level against the rules for its number and throws a SourceError at the first
 * one it breaks. checkRules starts with the idea, the solution and the number of holes, then
 * compares the cast, the keys and the mechanics with what the level holds. seasonOf stands apart:
 * it maps a number to a season and is needed before parsing starts.
 */
#include "levels/LevelRules.h"

#include "levels/Statement.h"

#include <algorithm>
#include <array>

namespace bake::levels {
namespace {

// In order of play: each season covers 144 / 4 = 36 levels in a row.
constexpr std::array Seasons{"spring", "autumn", "winter", "summer"};
constexpr int FirstLevelWithStars = 4;
constexpr int StarsPerLevel = 3;
// Counts single holes, so this is four pairs.
constexpr std::size_t MostHoles = 8;

void require(bool holds, const std::string& complaint) {
    if (!holds) {
        throw SourceError(complaint);
    }
}

// Counts the pieces whose kind is any of those listed. It sees only level.pieces, so keys,
// spinners, bubbles and holes are checked through their own lists.
long countOf(const Level& level, std::initializer_list<std::string_view> kinds) {
    return std::ranges::count_if(level.pieces, [kinds](const Piece& piece) {
        return std::ranges::find(kinds, piece.kind) != kinds.end();
    });
}

void checkCast(const Level& level, int number) {
    const long monkeys = countOf(level, {"monkey"});
    const long bears = countOf(level, {"bear"});
    require(monkeys + bears > 0, "there is no animal");
    // Only the totals have to agree, so two monkeys may have an apple and a pear.
    require(monkeys == countOf(level, {"apple", "banana", "pear"}), "each monkey needs one fruit");
    require(bears == countOf(level, {"honey", "fish"}), "each bear needs one honey or fish");

    const int stars = number < FirstLevelWithStars ? 0 : StarsPerLevel;
    // The number must match exactly: a star in level 2 is refused just like a missing one in level
    // 4.
    require(countOf(level, {"star"}) == stars, "it needs " + std::to_string(stars) + " stars");
}

void checkKeys(const Level& level) {
    for (const Piece& piece : level.pieces) {
        // Counts keys, not mentions, so a key that lists the piece twice counts once. Doors that
        // swing or slide always wait, so each of them needs a key.
        const auto keys = std::ranges::count_if(level.keys, [&piece](const Key& key) {
            return std::ranges::find(key.targets, piece.name) != key.targets.end();
        });
        require(keys == (piece.waits ? 1 : 0),
                "\"" + piece.name + "\" must have one key if it waits, and none otherwise");
    }
}

void checkMechanics(const Level& level, int number) {
    struct Mechanic {
        const char* name;
        int firstLevel;
        bool isUsed;
    };
    // Spinning pieces and doors count too, because applyMotion makes them kinematic.
    const bool anythingMoves = std::ranges::any_of(
        level.pieces, [](const Piece& piece) { return piece.bodyType == BodyType::Kinematic; });
    const std::array mechanics{
        Mechanic{"moving platforms", 37, anythingMoves},
        Mechanic{"keys", 49, !level.keys.empty()},
        Mechanic{"spinners", 61, !level.spinners.empty()},
        Mechanic{"bubbles", 73, !level.bubbles.empty()},
        Mechanic{"lava", 85, countOf(level, {"lava"}) > 0},
        Mechanic{"ice", 97, countOf(level, {"ice"}) > 0},
        Mechanic{"joints", 109, !level.joints.empty()},
        Mechanic{"balloons", 121, countOf(level, {"balloon"}) > 0},
        Mechanic{"magic holes", 133, !level.holes.empty()},
    };
    // An unused mechanic passes at any level. One that is used needs its first level or a later
    // one, so keys are refused in level 48 and allowed in 49.
    for (const Mechanic& mechanic : mechanics) {
        require(!mechanic.isUsed || number >= mechanic.firstLevel,
                std::string("no ") + mechanic.name + " before level " +
                    std::to_string(mechanic.firstLevel));
    }
}

} // namespace

std::string seasonOf(int number) {
    // Must come before the index is worked out: the cast would turn a negative number into a huge
    // one.
    require(number >= 1 && number <= LevelCount, "there is no level of this number");
    // Multiplying first keeps the integer division exact enough: level 36 gives 35 * 4 / 144 = 0,
    // spring, and level 37 gives 36 * 4 / 144 = 1, autumn.
    return Seasons.at(static_cast<std::size_t>(number - 1) * Seasons.size() / LevelCount);
}

void checkRules(const Level& level, int number) {
    require(!level.idea.empty(), "the first line must be a comment that names the idea");
    require(!level.solution.empty(), "there is no solution");
    // Taps at the same time are allowed.
    require(std::ranges::is_sorted(level.solution, {}, &Tap::time), "the taps are out of order");
    require(level.holes.size() <= MostHoles, "there are colours for four pairs of holes only");
    checkCast(level, number);
    checkKeys(level);
    checkMechanics(level, number);
}

} // namespace bake::levels
