/*
 * Fits nodes to the window, either stretched on each axis or in proportion.
 */
#include "common/AutoScaleBackground.h"

#include "engine/scene/Director.h"

#include <algorithm>

void AutoScaleBackground::onEnter() {
    Sprite::onEnter();
    stretchToWindow(this);
}

void stretchToWindow(engine::Node* node) {
    const engine::Size window = engine::Director::instance().windowSize();
    const engine::Size size = node->contentSize();
    // An empty node keeps its scale, as there is no size to divide by.
    if (size.width > 0 && size.height > 0) {
        node->setScaleXY({window.width / size.width, window.height / size.height});
    }
}

void coverWindow(engine::Node* picture) {
    stretchToWindow(picture);
    // Scales of 2 and 1 become 2 on both axes: the picture overflows in height but leaves no gap.
    picture->setScale(std::max(picture->scaleX(), picture->scaleY()));
    picture->setNormalizedPosition(engine::Center);
}
