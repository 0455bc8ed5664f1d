#pragma once

#include <string>
#include <vector>

class Episode;
class GameScene;

/// Drawn afresh for every play of a level. It may rain at night.
struct Weather {
    bool night = false;
    bool rain = false;
};

/// The look of a level's season and weather, none of which bears on play.
namespace scenery {

/// Each half of the time, but never rain in winter.
Weather randomizeWeather(const Episode& episode);

/// Sets the background and the water, and adds what falls from the sky and grows in the corners.
void dress(GameScene& scene, Weather weather);

/// The pictures to load ahead of a level of that episode alone.
const std::vector<std::string>& imagesOf(const Episode& episode);

/// Drops the episode's night and rain backgrounds from the texture cache.
void evictWeatherImages(const Episode& episode);

} // namespace scenery
