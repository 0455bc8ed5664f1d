/*
 * Makes a plain node a touch target: init names the node before addListener attaches to it, and
 * the active variant ties enabling to entering and leaving the scene.
 */
#include "widgets/QONodeButton.h"

namespace qo {

NodeButton* NodeButton::create() {
    return engine::create<NodeButton>();
}

bool NodeButton::init() {
    if (!Node::init()) {
        return false;
    }
    setListeningNode(this);
    addListener();
    return true;
}

ActiveNodeButton* ActiveNodeButton::create() {
    return engine::create<ActiveNodeButton>();
}

void ActiveNodeButton::onEnter() {
    NodeButton::onEnter();
    setEnabled(true);
}

void ActiveNodeButton::onExit() {
    NodeButton::onExit();
    setEnabled(false);
}

} // namespace qo
