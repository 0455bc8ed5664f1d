#pragma once

#include "engine/input/EventDispatcher.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace desktop {

class GlWindow;

/// Turns a desktop's input into a phone's: the left mouse button and fingers touch, with Ctrl held
/// a second finger mirrors the mouse about the window's middle, the wheel scrolls and Esc is the
/// back key.
class InputTranslator {
public:
    InputTranslator(const GlWindow& window, engine::EventDispatcher& events)
        : window_(window), events_(events) {}

    /// Ignores what is no input.
    void handle(const SDL_Event& event);

    /// Cancels whatever is being touched.
    void cancel();

private:
    enum class MouseMode { Hovering, Touching, Pinching };

    void handleMouseButton(const SDL_Event& event);
    void handleFinger(engine::TouchPhase phase, const SDL_Event& event);
    void dispatchMouse(engine::TouchPhase phase);

    const GlWindow& window_;
    engine::EventDispatcher& events_;
    MouseMode mouseMode_ = MouseMode::Hovering;
    engine::Vec2 mouse_;
    /// The touch id of each finger that is down.
    std::map<std::int64_t, int> fingers_;
    int fingersSoFar_ = 0;
};

} // namespace desktop
