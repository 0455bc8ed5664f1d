/*
 * Turns the press zoom on once the base button is ready; the oblong faces are set only on request.
 */
#include "common/ZoomInButton.h"

bool ZoomInButton::init() {
    if (!ActiveButton::init()) {
        return false;
    }
    setZoom(true);
    return true;
}

void ZoomInButton::useRectFrames() {
    setSpriteFrameForState(qo::ButtonState::Pressed, "button-rect-pressed.png");
    setSpriteFrameForState(qo::ButtonState::Disabled, "button-rect-disabled.png");
}
