/*
 * Turns a release of the back key into onBackButtonPressed while a key listener is registered. The
 * handler is bound to this object and the node by plain pointer, so it must be unregistered before
 * either is gone.
 */
#include "widgets/QOBackButtonListener.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace qo::detail {

void BackButtonListenerBase::registerListener(engine::Node* node) {
    if (!ENGINE_ASSERT(!listener_)) {
        unregisterListener();
    }
    listener_ = engine::make<engine::KeyListener>();
    listener_->onReleased = std::bind_front(&BackButtonListenerBase::onKeyReleased, this, node);
    node->addListener(listener_);
}

void BackButtonListenerBase::unregisterListener() {
    if (ENGINE_ASSERT(listener_)) {
        engine::Director::instance().events().removeListener(std::exchange(listener_, nullptr));
    }
}

void BackButtonListenerBase::onKeyReleased(engine::Node* node, engine::Key key,
                                           engine::Event* event) {
    if (key == engine::Key::Back && node->isRunning()) {
        // Stopped first, so that listeners further down do not answer the same key.
        event->stopPropagation();
        onBackButtonPressed();
    }
}

} // namespace qo::detail
