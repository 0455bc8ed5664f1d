#include "desktop/MainLoop.h"

#include "desktop/GlWindow.h"
#include "engine/core/Guarded.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace desktop {
namespace {

using engine::Director;
using engine::runGuarded;
using Seconds = std::chrono::duration<float>;
using SteadyClock = std::chrono::steady_clock;

/// SDL's own wait spins on some drivers, and misses a signal that goes to another thread.
constexpr std::chrono::milliseconds BackgroundNap{100};

/// A phone reports a finger once a frame, and the game tells taps from drags and flicks by the
/// length of such a step. A mouse may report twenty times as often, so only its last move counts.
bool isOvertakenMotion(const SDL_Event& event) {
    SDL_Event next;
    return event.type == SDL_MOUSEMOTION &&
           SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           next.type == SDL_MOUSEMOTION;
}

void runFrame(float elapsed) {
    Director& director = Director::instance();
    const engine::WeakPtr sceneBefore = director.runningScene();
    runGuarded([&] { director.runFrame(elapsed); });
    // The time spent building and first drawing a scene would otherwise eat its entrance.
    if (director.runningScene() != sceneBefore) {
        director.skipNextFrameTime();
    }
}

} // namespace

MainLoop::MainLoop(engine::Application& application, GlWindow& window)
    : application_(application), window_(window), input_(window, Director::instance().events()) {
    Director::instance().setView(&window);
}

MainLoop::~MainLoop() {
    runGuarded([] { Director::instance().shutDown(); });
    engine::SpriteFrameCache::instance().clear();
    engine::TextureCache::instance().clear();
    Director::instance().setView(nullptr);
}

bool MainLoop::run() {
    if (!application_.onStart()) {
        return false;
    }
    window_.followWindowSize();

    Director& director = Director::instance();
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    while (!director.isEnding()) {
        handleEvents();
        if (inBackground_) {
            std::this_thread::sleep_for(BackgroundNap);
            continue;
        }
        const auto now = SteadyClock::now();
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        runFrame(elapsed.count());

        // Not every driver waits for the screen, and a fast screen would not wait long enough.
        nextFrame += std::chrono::round<SteadyClock::duration>(Seconds(director.frameInterval()));
        nextFrame = std::max(nextFrame, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    // As on a phone, the game passes through the background on its way out.
    runGuarded([this] { setInBackground(true); });
    return true;
}

void MainLoop::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!isOvertakenMotion(event)) {
            runGuarded([&] { handle(event); });
        }
    }
}

void MainLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Director::instance().end();
    } else if (event.type != SDL_WINDOWEVENT) {
        if (!inBackground_) {
            input_.handle(event);
        }
    } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_.followWindowSize();
    } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        setInBackground(true);
    } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
               event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        setInBackground(false);
    }
}

void MainLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) {
        return;
    }
    if (inBackground) {
        input_.cancel();
        application_.onBackground();
    } else {
        application_.onForeground();
    }
}

} // namespace desktop
