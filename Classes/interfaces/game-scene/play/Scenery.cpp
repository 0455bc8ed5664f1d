/*
 * Dresses a level for its season and weather from one constant table, looked up by the episode's
 * index. The weather is drawn first and then handed to `dress`, which swaps the background and
 * fades the water only at night or in rain, and adds falling particles and corner plants in any
 * weather. The name of a weather picture is built in one function, so the picture shown and the
 * picture evicted from the cache cannot drift apart. Apart from the table, nothing is remembered
 * between calls.
 */
#include "interfaces/game-scene/play/Scenery.h"

#include "common/Skeletons.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "scene/LHGameWorldNode.h"

#include <array>

namespace scenery {

using engine::Node;
using engine::Vec2;

namespace {

constexpr std::uint8_t WaterOpacityAtNight = 77;
constexpr std::uint8_t WaterOpacityInRain = 166;

// As fractions of the scene's size: halfway across and a tenth of the height above the top edge,
// so drops enter from outside the view.
constexpr Vec2 RainSource{0.5F, 1.1F};
constexpr int RainZ = 2000;

struct Foliage {
    const char* path;
    const char* animation;
    /// From the lower left corner of the window; from the lower right one when x is negative.
    Vec2 position;
    const char* daySkin;
    const char* rainSkin;
    const char* nightSkin;
};

// Fields left out of a row stay empty or null, which the functions below take as nothing to add.
struct Season {
    std::vector<std::string> images;
    /// The sprites on the background that fade in bad light.
    std::vector<const char*> water;
    const char* fallingParticles = nullptr;
    std::vector<Foliage> foliage;
};

/// By the episode's index.
const std::array<Season, Episode::Count> Seasons{
    Season{
        .images{"spring-background.jpg", "background-spring-night.jpg",
                "background-spring-rain.jpg"},
        .water{"spring-stream", "spring-stream-anim-1"},
        .foliage{
            {"foliage/foliage-summer", "move", {110, 10}, "summer", "summer-rain", "summer-night"},
            {"foliage/foliage-1", "foliage-swaying", {-25, 25}, "spring", "spring_rain", "night"},
        },
    },
    Season{
        .images{"autumn-water-animations.jpg", "background-autumn-night.jpg",
                "background-autumn-rain.jpg"},
        .water{},
        .fallingParticles = "autumn-falling-leaves.plist",
        .foliage{},
    },
    Season{
        .images{"background-winter-night.jpg", "winter-background.jpg", "winter-foreground.jpg"},
        .water{"winter-foreground-upper", "winter-foreground-lower"},
        .fallingParticles = "winter-falling-snow.plist",
        .foliage{},
    },
    Season{
        .images{"balloon.png", "magic-hole.png", "background-summer-night.jpg",
                "background-summer-rain.jpg"},
        .water{},
        .foliage{
            {"foliage/foliage-2", "foliage-2-swaying", {50, 35}, "summer", "rain", "night"},
            {"foliage/foliage-1", "foliage-swaying", {-25, 25}, "summer", "rain", "night"},
        },
    },
};

// An index outside the table makes `at` throw instead of reading past the end. The row lives as
// long as the program, so callers may keep references into it.
const Season& seasonOf(const Episode& episode) {
    return Seasons.at(static_cast<std::size_t>(episode.getIndex()));
}

// The winter row lists no rain picture. Drawing the weather and evicting pictures both ask here,
// so they agree on which episodes have one.
bool hasRain(const Episode& episode) {
    return episode != BgmInfo::Winter;
}

// Anything that is not night gives the rain picture, so this must not be asked about a dry day.
// For an episode named "autumn" it gives "background-autumn-night.jpg" or
// "background-autumn-rain.jpg".
std::string weatherImage(const Episode& episode, bool night) {
    return "background-" + episode.getName() + (night ? "-night.jpg" : "-rain.jpg");
}

// Night wins over rain: a rainy night shows the night picture, and only the particles tell of the
// rain.
void updateBackground(GameScene& scene, Weather weather) {
    const Episode& episode = scene.getEpisode();
    auto* background = dynamic_cast<engine::Sprite*>(
        scene.getGameWorldNode()->getChildNodeWithName(episode.getName() + "-background"));
    if (ENGINE_ASSERT(background)) {
        background->setImage(weatherImage(episode, weather.night));
    }
}

void updateWaterStreams(GameScene& scene, Weather weather) {
    for (const char* name : seasonOf(scene.getEpisode()).water) {
        Node* water = scene.getGameWorldNode()->getChildNodeWithName(name);
        if (ENGINE_ASSERT(water)) {
            // A rainy night takes the night value, 77, in step with the background.
            water->setOpacity(weather.night ? WaterOpacityAtNight : WaterOpacityInRain);
        }
    }
}

void addRainyParticle(GameScene& scene) {
    for (const char* file : {"small-rain.plist", "large-rain.plist"}) {
        if (auto* rain = engine::ParticleSystem::create(file)) {
            rain->setPosition(scene.contentSize().pointAt(RainSource));
            scene.getGameWorldNode()->addChild(rain, RainZ);
        }
    }
}

void addEnvironmentParticle(GameScene& scene) {
    const char* file = seasonOf(scene.getEpisode()).fallingParticles;
    // Spring and summer name no file, and the null must not reach `create`. What falls joins the
    // slow motion list so that it keeps to the game speed.
    if (auto* particles = file ? TSParticleSystemQuad::create(file) : nullptr) {
        scene.addChild(particles);
        scene.addToSlowMotionList(particles);
    }
}

void addFoliages(GameScene& scene, Weather weather) {
    const std::vector<Foliage>& plants = seasonOf(scene.getEpisode()).foliage;
    Node* foreground = scene.getChildNodeWithName("foreground");
    // Emptiness is tested first, so a season without plants does not trip the assertion over a
    // missing foreground.
    if (plants.empty() || !ENGINE_ASSERT(foreground)) {
        return;
    }
    // This holder has the size of the scene, so the plants' positions can be measured from its
    // corners.
    Node* window = Node::create();
    window->setAnchor(engine::Center);
    window->setContentSize(scene.contentSize());
    foreground->addChild(window);

    for (const Foliage& plant : plants) {
        auto* leaves = skeletons::looping(plant.path, plant.animation);
        const char* lightSkin = weather.rain ? plant.rainSkin : plant.daySkin;
        leaves->setSkin(weather.night ? plant.nightSkin : lightSkin);
        // A negative x counts back from the right edge: at a width of 480, -25 becomes 455.
        const float edge = plant.position.x < 0 ? scene.contentSize().width : 0;
        leaves->setPosition(plant.position + Vec2{edge, 0});
        window->addChild(leaves);
    }
}

} // namespace

// Outside winter the two tosses are independent, so each of the four combinations comes up a
// quarter of the time.
Weather randomizeWeather(const Episode& episode) {
    const auto toss = [] { return engine::Random::integer(0, 1) == 0; };
    return {.night = toss(), .rain = hasRain(episode) && toss()};
}

void dress(GameScene& scene, Weather weather) {
    // A dry day keeps the pictures the level came with. Without this test it would get the rain
    // background.
    if (weather.night || weather.rain) {
        updateBackground(scene, weather);
        updateWaterStreams(scene, weather);
    }
    if (weather.rain) {
        addRainyParticle(scene);
    }
    addEnvironmentParticle(scene);
    addFoliages(scene, weather);
}

const std::vector<std::string>& imagesOf(const Episode& episode) {
    return seasonOf(episode).images;
}

void evictWeatherImages(const Episode& episode) {
    engine::TextureCache& textures = engine::TextureCache::instance();
    textures.remove(weatherImage(episode, true));
    // Winter has no rain picture to drop.
    if (hasRain(episode)) {
        textures.remove(weatherImage(episode, false));
    }
}

} // namespace scenery
