#pragma once

#include "Gauges.h"

/// What the game needs. Each starts the game, so each wants a process of its own.
namespace bench {

/// The level with the most nodes, the level with the most draw calls, their count, and the most
/// milliseconds that building a level takes once its textures are loaded.
Figures surveyLevels();

/// Milliseconds per frame while the level's solution plays: of update, scene walk and batching, and
/// of the Box2D steps alone.
Figures levelWork(int level);

/// Milliseconds for a whole frame with real pixels: of the level in its worst weather, and of the
/// slowest map; and the most draw calls on a map.
Figures wholeFrames(int level);

/// Milliseconds from launch to the first picture, and the peak MiB over splashes, map and level.
Figures launchAndVisit();

/// Over 200 restarts of the level and 50 visits to the map: MiB gained, and objects left over.
Figures growth(int level);

/// The share of one core, in percent, that the minimised game uses.
Figures minimisedLoad();

} // namespace bench
