#include "common/AutoScaleBackground.h"

#include "engine/scene/Director.h"

void AutoScaleBackground::onEnter() {
    Sprite::onEnter();
    stretchToWindow(this);
}

void stretchToWindow(engine::Node* node) {
    const engine::Size window = engine::Director::instance().windowSize();
    const engine::Size size = node->contentSize();
    if (size.width > 0 && size.height > 0) {
        node->setScaleXY({window.width / size.width, window.height / size.height});
    }
}
