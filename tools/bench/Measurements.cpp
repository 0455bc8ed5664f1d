/*
 * Plays the real game through a stage and takes its figures: counts of nodes and draw calls, frame
 * times, memory and processor load. Most functions build a Game, wait for the home scene and then
 * move between levels and maps. Timings of real drawing end in glFinish, so that they include the
 * work of the driver. The last function does without Game and runs the desktop window and its main
 * loop instead.
 */
#include "Measurements.h"

#include "components/store/StoreItems.h"
#include "desktop/GlWindow.h"
#include "desktop/MainLoop.h"
#include "engine/scene/Director.h"
#include "interfaces/home-scene/HomeScene.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "support/Java.h"
#include "support/Sandbox.h"
#include "support/play/LevelPlayer.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <box2d/b2_world.h>

#include <thread>

namespace bench {
namespace {

using engine::Director;
using support::LevelPlayer;
using support::Stage;

constexpr int Frames = 60;
/// Enough to have met every weather.
constexpr int WeatherDraws = 12;
constexpr int Restarts = 200;
constexpr int MapVisits = 50;
constexpr float LongestWait = 20;

/// The game, just started.
struct Game {
    explicit Game(Stage::Graphics graphics) : stage(graphics) {
        stage.startApplication();
        ItemPack::UnlimitedLives.give(1);
    }

    // Steps once before it looks, because the check goes by type alone and would accept a scene of
    // the same type that is still on stage, such as one map followed by another. The root may be
    // the scene itself or its first child.
    template <class Root>
    void waitFor() {
        stage.step();
        const auto isOnStage = [this] {
            glFinish();
            const auto& children = stage.scene().children();
            return dynamic_cast<Root*>(&stage.scene()) ||
                   (!children.empty() && dynamic_cast<Root*>(children.front().get()));
        };
        if (!stage.advanceUntil(isOnStage, LongestWait)) {
            throw std::runtime_error("a screen did not come");
        }
    }

    void openMap(int level) {
        WorldScene::Builder().setLookAtLevel(level).open();
        waitFor<WorldScene>();
    }

    /// An offscreen window has no swap that makes the driver draw, and so let go of the textures.
    void finishFrame() {
        stage.drawFrame();
        glFinish();
    }

    // The median of 60 steps, with drawing of all frames switched on just for them. A caller that
    // had it on finds it off afterwards.
    double frameMilliseconds() {
        stage.drawAllFrames();
        const double time = medianOf(Frames, [this] {
            return millisecondsOf([this] {
                stage.step();
                glFinish();
            });
        });
        stage.drawAllFrames(false);
        return time;
    }

    // The order matters: the sandbox is made before the stage and outlives it, and the player
    // refers to the stage.
    support::Sandbox sandbox;
    Stage stage;
    LevelPlayer player{stage};
};

// Counts the node itself too, so a leaf gives 1.
int countNodes(const engine::Node& node) {
    int count = 1;
    for (const engine::Node* child : node.children()) {
        count += countNodes(*child);
    }
    return count;
}

// SDL copies the event into its queue, so a local one will do, and the call may come from another
// thread.
void pushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

} // namespace

Figures surveyLevels() {
    Game game(Stage::Graphics::None);
    game.waitFor<HomeScene>();
    std::pair<int, int> mostNodes;
    std::pair<int, int> mostDrawCalls;
    double longestBuild = 0;
    for (int level = 1; level <= Episode::TotalLevels; ++level) {
        GameScene& scene = *game.player.open(level);
        // Pairs compare by count first and by level second, so when two levels have equally many
        // nodes, the later one is kept.
        mostNodes = std::max(mostNodes, {countNodes(scene), level});

        game.stage.drawAllFrames();
        // Set anew for each level, since the most calls in any single frame of its play are
        // wanted, together with the level they came from.
        game.player.setObserver([&](GameScene&) {
            const int calls = Director::instance().renderer().statistics().drawCalls;
            mostDrawCalls = std::max(mostDrawCalls, {calls, level});
        });
        game.player.play(scene, support::Solution::of(level).taps);
        game.stage.drawAllFrames(false);

        // Comes after the level has been opened and played, so that loading its textures is not
        // part of the time.
        const auto build = [&] { GameScene::create(level, 0, scene.getState()); };
        longestBuild = std::max(longestBuild, medianOf(3, [&] { return millisecondsOf(build); }));
    }
    return {static_cast<double>(mostNodes.second), static_cast<double>(mostDrawCalls.second),
            static_cast<double>(mostDrawCalls.first), longestBuild};
}

Figures levelWork(int level) {
    Game game(Stage::Graphics::None);
    game.waitFor<HomeScene>();
    GameScene& scene = *game.player.open(level);
    game.stage.drawAllFrames();

    // Box2D times its own steps; a frame of 1/60 s takes two.
    int frames = 0;
    double stepping = 0;
    game.player.setObserver([&](GameScene& playing) {
        ++frames;
        // The profile holds the latest step alone, so the frame's two steps are taken to cost the
        // same: a step of 0.05 ms counts as 0.1 ms.
        stepping += 2 * playing.getBox2dWorld()->GetProfile().step;
    });
    // Fetched before the clock starts, so that only the play is timed.
    const auto taps = support::Solution::of(level).taps;
    const double total = millisecondsOf([&] { game.player.play(scene, taps); });
    return {total / frames, stepping / frames};
}

Figures wholeFrames(int level) {
    Game game(Stage::Graphics::Offscreen);
    game.waitFor<HomeScene>();
    double slowestLevel = 0;
    for (int draw = 0; draw < WeatherDraws; ++draw) {
        game.player.open(level);
        game.stage.advance(2);
        // Each opening may draw another weather, so the slowest of the medians stands for the
        // worst.
        slowestLevel = std::max(slowestLevel, game.frameMilliseconds());
    }

    double slowestMap = 0;
    int mostDrawCalls = 0;
    // Looks at every seventh level, 1, 8, 15 and so on, which samples the map along its length.
    for (int lookAt = 1; lookAt <= Episode::TotalLevels; lookAt += 7) {
        game.openMap(lookAt);
        slowestMap = std::max(slowestMap, game.frameMilliseconds());
        mostDrawCalls = std::max(mostDrawCalls, game.stage.drawFrame().drawCalls);
    }
    return {slowestLevel, slowestMap, static_cast<double>(mostDrawCalls)};
}

Figures launchAndVisit() {
    // Empty at first, so that the launch happens inside the timing.
    std::optional<Game> game;
    const double launch = millisecondsOf([&] {
        game.emplace(Stage::Graphics::Offscreen);
        game->finishFrame();
    });
    // From here on skipped frames are drawn as well, so that what the splashes need counts towards
    // the peak.
    game->stage.drawAllFrames();
    game->waitFor<HomeScene>();
    game->openMap(2);
    GameScene::openScene(2, 0, GameState(GameState::Speed::Normal));
    game->waitFor<GameScene>();
    game->frameMilliseconds();
    // The peak is a high-water mark of the whole process, so one reading at the end covers
    // everything before it.
    return {launch, peakResidentMebibytes()};
}

Figures growth(int level) {
    Game game(Stage::Graphics::Offscreen);
    game.waitFor<HomeScene>();
    const auto tour = [&](int restarts, int visits) {
        for (int restart = 0; restart < restarts; ++restart) {
            GameScene::openScene(level, 0, GameState(GameState::Tutorial::Disabled));
            game.stage.advance(2);
            game.finishFrame();
        }
        for (int visit = 0; visit < visits; ++visit) {
            game.openMap(level);
            game.finishFrame();
        }
        // Both readings are taken with an empty scene on stage; otherwise the last map would count
        // as growth.
        game.stage.show(engine::Scene::create());
        game.stage.step();
    };

    // The first tour fills the caches.
    tour(WeatherDraws, 2);
    // The baseline is read after as many restarts as it takes to meet every weather, so that what
    // they load for the first time is not taken for a leak.
    const double memory = residentMebibytes();
    const long objects = engine::Ref::liveObjectCount();
    tour(Restarts, MapVisits);
    return {residentMebibytes() - memory,
            static_cast<double>(engine::Ref::liveObjectCount() - objects)};
}

Figures minimisedLoad() {
    using namespace std::chrono_literals;
    const support::Sandbox sandbox;
    support::java::loadLibrary();
    desktop::GlWindow window({"", 1136, 640, {}, true});
    desktop::MainLoop loop(*engine::Application::current(), window);

    double load = 0;
    // The main loop keeps this thread busy, so a second one plays the user: it minimises the
    // window, measures, and then asks the loop to quit.
    std::jthread user([&load] {
        // Until the home scene plays its music.
        std::this_thread::sleep_for(7s);
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // Lets the game settle, so that the work of minimising is not measured.
        std::this_thread::sleep_for(1s);
        const double cpuBefore = cpuMilliseconds();
        const double waited = millisecondsOf([] { std::this_thread::sleep_for(3s); });
        // The processor time is that of the whole process: 30 ms over a wait of 3000 ms is 1
        // percent. The wait is timed, since a sleep may last longer than asked.
        load = 100 * (cpuMilliseconds() - cpuBefore) / waited;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    loop.run();
    // The join makes the load written by the other thread visible here before it is returned.
    user.join();
    return {load};
}

} // namespace bench
