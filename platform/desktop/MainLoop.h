#pragma once

#include "desktop/InputTranslator.h"

namespace engine {
class Application;
}

namespace desktop {

/// Runs an application in a window, on the calling thread, which becomes the engine thread. A
/// minimised window is the background: no frame runs until it is restored.
class MainLoop {
public:
    /// Makes the window the director's view until the loop is destroyed.
    MainLoop(engine::Application& application, GlWindow& window);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    /// Returns when the window is closed or the director is ended; false when the application
    /// would not start. An exception that escapes a frame or an event is logged and survived.
    bool run();

private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);

    engine::Application& application_;
    GlWindow& window_;
    InputTranslator input_;
    bool inBackground_ = false;
};

} // namespace desktop
