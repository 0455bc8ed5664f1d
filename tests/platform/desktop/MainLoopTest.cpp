/*
 * Feeds made-up SDL events to the main loop and compares what the application hears with an
 * expected story. Events are pushed before run() and wait in SDL's queue; the quit event from
 * closeWindow() ends the loop, so a test without one would not finish. The fixture is itself the
 * application: its listeners and the background and foreground callbacks append lines to one list,
 * which keeps their order comparable.
 */
#include "desktop/MainLoop.h"

#include "desktop/GlWindow.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <thread>

namespace desktop {
namespace {

using namespace engine;
using Story = std::vector<std::string>;

SDL_Event windowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event mouseButton(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMove(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event keyUp(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.keysym.sym = key;
    return event;
}

void push(std::vector<SDL_Event> events) {
    // SDL copies the event into its queue, so a local one will do.
    for (SDL_Event& event : events) {
        SDL_PushEvent(&event);
    }
}

void closeWindow() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    push({event});
}

/// An application that writes down all that happens to it, in a window of 2 pixels a point.
class MainLoopTest : public testing::Test, public Application {
protected:
    bool onStart() override {
        window_.setDesignResolution({480, 320});

        auto* touches = make<MultiTouchListener>();
        touches->onBegan = noteTouches("down");
        touches->onMoved = noteTouches("move");
        touches->onEnded = noteTouches("up");
        touches->onCancelled = noteTouches("cancel");
        Director::instance().events().addListener(touches);

        auto* keys = make<KeyListener>();
        keys->onReleased = [this](Key key, Event*) {
            story_.push_back(key == Key::Back ? "back" : "key");
        };
        Director::instance().events().addListener(keys);
        return true;
    }
    void onBackground() override { story_.push_back("background"); }
    void onForeground() override { story_.push_back("foreground"); }

    MultiTouchListener::Handler noteTouches(std::string what) {
        return [this, what](const std::vector<Touch*>& touches, Event*) {
            std::string line = what;
            // A call gives one line however many touches it brings, so touches reported together
            // stand side by side.
            for (const Touch* touch : touches) {
                line += format(" %.0f,%.0f", touch->location().x, touch->location().y);
            }
            story_.push_back(line);
        };
    }

    Story run() {
        EXPECT_TRUE(MainLoop(*this, window_).run());
        return story_;
    }

    // The 640 pixels of height show 320 points, so a pixel at {20,40} becomes 20 / 2 = 10 and 320
    // - 40 / 2 = 300.
    GlWindow window_{{"Test", 800, 640, {}, true}};
    Story story_;
};

TEST_F(MainLoopTest, MouseFingersAndEscapeBecomeTouchesAndTheBackKey) {
    // The first move and the right button leave no trace, nor does the move after the release or
    // the letter key. The finger has ID 0 and must still stay apart from the mouse. Its place is a
    // fraction of the window: 0.5 * 800 / 2 = 200 and 320 - 0.25 * 640 / 2 = 240.
    push({mouseMove(2, 2), mouseButton(SDL_MOUSEBUTTONDOWN, 2, 2, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONDOWN, 20, 40), mouseMove(40, 40),
          finger(SDL_FINGERDOWN, 0, 0.5F, 0.25F), mouseButton(SDL_MOUSEBUTTONUP, 40, 40),
          mouseMove(60, 60), finger(SDL_FINGERUP, 0, 0.5F, 0.25F), keyUp(SDLK_a),
          keyUp(SDLK_ESCAPE)});
    closeWindow();
    EXPECT_EQ(run(), (Story{"down 10,300", "move 20,300", "down 200,240", "up 20,300", "up 200,240",
                            "back", "background"}));
}

TEST_F(MainLoopTest, TheMouseMovesOfOneFrameAreOneStep) {
    // Three moves become one, at the last place, 26 / 2 = 13, and it is delivered before the
    // release.
    push({mouseButton(SDL_MOUSEBUTTONDOWN, 20, 40), mouseMove(22, 40), mouseMove(24, 40),
          mouseMove(26, 40), mouseButton(SDL_MOUSEBUTTONUP, 26, 40)});
    closeWindow();
    EXPECT_EQ(run(), (Story{"down 10,300", "move 13,300", "up 13,300", "background"}));
}

TEST_F(MainLoopTest, ControlAddsAMirroredFinger) {
    // The second finger is the first one mirrored in the centre, {200,160}: 150 becomes 400 - 150
    // = 250, and a height of 170 becomes 320 - 170 = 150.
    SDL_SetModState(KMOD_LCTRL);
    push({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 320), mouseMove(200, 300),
          mouseButton(SDL_MOUSEBUTTONUP, 200, 300)});
    closeWindow();
    EXPECT_EQ(run(), (Story{"down 150,160 250,160", "move 100,170 300,150", "up 100,170 300,150",
                            "background"}));
}

TEST_F(MainLoopTest, MinimisingCancelsTouchesAndStopsTheFrames) {
    push({mouseButton(SDL_MOUSEBUTTONDOWN, 20, 40), windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    // Runs in the first frame. If frames went on while the window is minimised, "frame" would come
    // before "foreground".
    Director::instance().scheduler().post([this] {
        story_.push_back("frame");
        closeWindow();
    });
    // Restores the window from a second thread, because the loop itself is busy waiting; SDL
    // allows events to be pushed from any thread. The late release gives no "up", as its touch was
    // cancelled already.
    const std::jthread user([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        push({windowEvent(SDL_WINDOWEVENT_RESTORED), mouseButton(SDL_MOUSEBUTTONUP, 20, 40)});
    });
    EXPECT_EQ(run(), (Story{"down 10,300", "cancel 10,300", "background", "foreground", "frame",
                            "background"}));
}

TEST_F(MainLoopTest, BuildingASceneDoesNotCountAsItsTime) {
    // Stays at -1 if the callback never runs, so 0 proves both that it ran and that the time spent
    // building the scene was left out.
    float firstFrameTime = -1;
    Director::instance().scheduler().post([&] {
        Scene* scene = Scene::create();
        scene->schedule("first", Timing::once(0), [&](float time) {
            firstFrameTime = time;
            closeWindow();
        });
        Director::instance().replaceScene(scene);
    });
    run();
    EXPECT_EQ(firstFrameTime, 0);
}

} // namespace
} // namespace desktop
