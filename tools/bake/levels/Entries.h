#pragma once

#include "engine/core/Geometry.h"
#include "engine/files/Value.h"

#include <string>
#include <vector>

/// The dictionaries that a level file is made of. The file counts y downwards and gives positions
/// in fractions of the design area; these functions take points with y up.
namespace bake::levels {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using engine::Vec2;

constexpr engine::Size DesignSize{480, 320};
constexpr float AnimationFps = 30;

/// "{x,y}", as it stands.
std::string braces(Vec2 pair);
/// The same with y turned downwards.
std::string flipped(Vec2 point);

/// The position of a child of the game world node.
std::string inWorld(Vec2 point);
/// The position of any other node, from the middle of its parent.
std::string inParent(Vec2 offset);

ValueMap nodeEntry(const char* type, const std::string& name, std::string position, int z = 0);
/// Without a frame the sprite shows a whole image.
ValueMap spriteEntry(const std::string& name, std::string position, const std::string& file,
                     const std::string& frame = {});
void setProperty(ValueMap& entry, const char* className, ValueMap values);

struct Track {
    const char* type;
    ValueVector keys;
};

/// One key for each value, `spacing` frames apart. Positions count from the middle of the parent,
/// or from the top left corner of the game world.
Track frameTrack(const std::vector<std::string>& frames, int spacing);
Track positionTrack(const std::string& node, const std::vector<Vec2>& positions, int spacing);
Track rotationTrack(const std::string& node, const std::vector<float>& degrees, int spacing);

enum class Playback { OnceWhenStarted, Endless };

/// It lasts until its last key.
Value animationEntry(const std::string& name, Playback playback, const std::vector<Track>& tracks);

} // namespace bake::levels
