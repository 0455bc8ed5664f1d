/*
 * Translates SDL mouse, finger, wheel and key events into engine touches, scrolls and key
 * releases. The mouse mode, set on press and cleared on release, decides whether the mouse counts
 * as no touch, one or two. Fingers are looked up in a map from SDL's ids to touch ids, which is
 * filled on finger down and emptied on finger up.
 */
#include "desktop/InputTranslator.h"

#include "desktop/GlWindow.h"

#include <SDL.h>

namespace desktop {
namespace {

using engine::TouchPhase;

// The ranges must not overlap, because mouse and fingers can touch at the same time.
constexpr int MouseTouchId = 0;
constexpr int MirroredTouchId = 1;
constexpr int FirstFingerTouchId = 2;

} // namespace

void InputTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event);
        break;
    case SDL_MOUSEMOTION:
        // The position is kept even while hovering, since a wheel event is dispatched at the last
        // known one.
        mouse_ = window_.mouseToPoints(event.motion.x, event.motion.y);
        dispatchMouse(TouchPhase::Moved);
        break;
    case SDL_MOUSEWHEEL:
        events_.dispatchScroll(mouse_, {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
        // The count does not go back when a finger lifts: the first finger gets 2, the next 3, and
        // a later touch 4, even if the others are up.
        fingers_[event.tfinger.fingerId] = FirstFingerTouchId + fingersSoFar_++;
        handleFinger(TouchPhase::Began, event);
        break;
    case SDL_FINGERMOTION:
        handleFinger(TouchPhase::Moved, event);
        break;
    case SDL_FINGERUP:
        handleFinger(TouchPhase::Ended, event);
        // Erased only after the dispatch, which still has to look up the touch id.
        fingers_.erase(event.tfinger.fingerId);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) {
            events_.dispatchKeyRelease(engine::Key::Back);
        }
        break;
    default:
        break;
    }
}

void InputTranslator::cancel() {
    // With the mode and the map reset, later moves and releases of what was held down are dropped
    // until a new press.
    mouseMode_ = MouseMode::Hovering;
    fingers_.clear();
    events_.cancelTouches();
}

void InputTranslator::handleMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    mouse_ = window_.mouseToPoints(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Ctrl is read only at the press, so pressing or releasing it during a drag does not
        // change the number of touches.
        mouseMode_ = SDL_GetModState() & KMOD_CTRL ? MouseMode::Pinching : MouseMode::Touching;
        dispatchMouse(TouchPhase::Began);
    } else {
        dispatchMouse(TouchPhase::Ended);
        // The mode must outlast the dispatch above, which sends nothing while hovering.
        mouseMode_ = MouseMode::Hovering;
    }
}

void InputTranslator::handleFinger(TouchPhase phase, const SDL_Event& event) {
    const auto finger = fingers_.find(event.tfinger.fingerId);
    if (finger != fingers_.end()) {
        const engine::Vec2 location = window_.fractionToPoints({event.tfinger.x, event.tfinger.y});
        events_.dispatchTouches(phase, {{finger->second, location}});
    }
}

void InputTranslator::dispatchMouse(TouchPhase phase) {
    if (mouseMode_ == MouseMode::Hovering) {
        return;
    }
    std::vector<engine::TouchPoint> points{{MouseTouchId, mouse_}};
    if (mouseMode_ == MouseMode::Pinching) {
        // Reflects the mouse through the centre: in a window of 800 by 600 points, (100, 200)
        // gives (700, 400).
        points.push_back({MirroredTouchId, window_.windowSize().center() * 2 - mouse_});
    }
    events_.dispatchTouches(phase, points);
}

} // namespace desktop
