#pragma once

#include "engine/core/Geometry.h"
#include "skeleton/data/Easing.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// Skeletons as plain data, shared by the game and the bake. docs/assets.md describes the files.
namespace engine::skeleton {

/// A place in one of a skeleton's lists.
using Index = std::size_t;
inline constexpr Index None = std::numeric_limits<Index>::max();

/// Red, green, blue and alpha from 0 to 1.
using Tint = std::array<float, 4>;

/// Everything about a bone that can be animated, relative to its parent.
struct BoneState {
    Vec2 position;
    float turn = 0; ///< Degrees, clockwise.
    Vec2 scale{1, 1};
    Tint tint = {1, 1, 1, 1};
    Index region = None;
};

struct Bone {
    std::string name;
    Index parent = None;
    BoneState rest;
    bool isSlot = false;
    bool isAdditive = false;
    std::vector<bool> showsInSkin;
};

struct Skin {
    std::string name;
    std::vector<std::string> symbols; ///< The atlas symbol of each region; empty for none.
};

enum class Channel { Move, Turn, Scale, Color, Alpha, Region };

struct Key {
    float time = 0;
    std::array<float, 3> value = {};
    Index region = None;
    Easing easing = easeSmooth; ///< How the key is reached.
};

struct Track {
    Index bone = None;
    Channel channel = Channel::Move;
    std::vector<Key> keys; ///< Never empty, in order of time.
};

/// Another animation, played over and over from `start` to `end`.
struct Clip {
    Index animation = None;
    float start = 0;
    float end = 0;
    float speed = 1;
    bool holds = false;
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Clip> clips;
    std::vector<Track> tracks;
};

/// One skeleton file. Lengths are in points, y up.
struct SkeletonData {
    /// Reads a baked skeleton; throws a `std::exception` that says what is wrong with it.
    static SkeletonData parse(std::string_view json);

    Size size;
    float unitsPerPoint = 4;
    std::vector<Bone> bones; ///< In drawing order.
    std::vector<Index> parentsFirst;
    std::vector<std::string> regions;
    std::vector<Skin> skins; ///< Never empty.
    std::vector<Animation> animations;
};

/// The place of the bone, skin or animation of that name, or `None`.
template <typename Named>
Index indexOf(const std::vector<Named>& items, std::string_view name) {
    for (Index index = 0; index < items.size(); ++index) {
        if (items[index].name == name) {
            return index;
        }
    }
    return None;
}

} // namespace engine::skeleton
