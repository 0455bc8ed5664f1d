/*
 * Joins a zooming button to a check box: a press flips the state, and `onStateChanged` swaps the
 * picture to match.
 */
#include "common/CheckAllButton.h"

#include "common/Click.h"

bool CheckAllButton::init() {
    if (!ZoomInButton::init()) {
        return false;
    }
    useRectFrames();
    setClickCallback([this] { pressed(); });
    return true;
}

bool CheckAllButton::bindMembers(layout::MemberBinder members) {
    return members.bind("checkBoxSprite", checkBoxSprite_);
}

void CheckAllButton::onEnter() {
    ZoomInButton::onEnter();
    // Taken on entering, when the scale that the layout gave the button is in place.
    setBaseScale(scaleX(), scaleY());
}

void CheckAllButton::onStateChanged(bool checked) {
    checkBoxSprite_->setFrameNamed(checked ? "icon-checkbox-checked.png" : "icon-checkbox.png");
}

void CheckAllButton::pressed() {
    click();
    setChecked(!isChecked());
}
