#pragma once

#include "levels/Level.h"

#include <span>
#include <string_view>

/// The pieces that the sheets hold. Each function picks the nearest picture, stretches it to the
/// size asked for and gives it its outline and surface.
namespace bake::levels {

/// Drawing order.
namespace layer {
constexpr int Backdrop = -10;
constexpr int Marker = -3;
constexpr int Rope = -2;
constexpr int Solid = 0;
constexpr int Ground = 1;
constexpr int Fastener = 2;
constexpr int Item = 3;
constexpr int Food = 4;
constexpr int Animal = 5;
} // namespace layer

constexpr float BarThickness = 14;

struct Material {
    std::string_view word;
    std::string_view tag;
    std::string_view sheet;
    Surface surface;
    std::span<const int> barLengths;
    /// Whether there are crates, balls and wedges of it.
    bool comesInShapes;
};

/// Null for a word that names none.
const Material* findMaterial(std::string_view word);

/// The line from `from` to `to` is its upper side when `to` lies to the right.
Piece makeBar(const Material& material, std::string_view season, Vec2 from, Vec2 to);
/// Ground that reaches `depth` below the line.
Piece makeBlock(std::string_view season, Vec2 from, Vec2 to, float depth);

/// These stand on `foot`; a wedge has its high side on the left unless it is mirrored.
Piece makeCrate(const Material& material, Vec2 foot, float side);
Piece makeBall(const Material& material, Vec2 foot, float diameter);
Piece makeWedge(const Material& material, Vec2 foot, engine::Size size, bool mirrored);
/// An animal or a food; nothing for another word.
std::optional<Piece> makeMatcher(std::string_view word, Vec2 foot);

Piece makeWheel(Vec2 center, float diameter);
/// The segments of a balloon whose upper side is the line.
std::vector<Piece> makeBalloon(Vec2 from, Vec2 to);
/// A star, key, spinner, bubble, hole or fastener: its frame has its body, if any.
Piece makeItem(std::string_view tag, std::string_view sheet, std::string_view frame, Vec2 center);

} // namespace bake::levels
