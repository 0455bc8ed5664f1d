/*
 * Shows the sprite frame that belongs to the button's state. Both frame setters and each change of
 * state end in updateState, which falls back to the normal frame where the state has none.
 */
#include "widgets/QOButton.h"

#include "engine/render/SpriteFrameCache.h"

namespace qo {

using engine::SpriteFrame;

Button* Button::create() {
    return engine::create<Button>();
}

bool Button::init() {
    if (!Sprite::init()) {
        return false;
    }
    setListeningNode(this);
    addListener();
    return true;
}

SpriteFrame* Button::getSpriteFrameForState(ButtonState state) const {
    const auto index = static_cast<std::size_t>(state);
    return index < frames_.size() ? frames_[index].get() : nullptr;
}

void Button::setSpriteFrameForState(ButtonState state, SpriteFrame* frame) {
    // An index out of range throws here, while the getter answers it with null.
    frames_.at(static_cast<std::size_t>(state)) = frame;
    updateState();
}

void Button::setSpriteFrameForState(ButtonState state, std::string_view frameName) {
    setSpriteFrameForState(state, engine::SpriteFrameCache::instance().find(frameName));
}

void Button::updateState(ButtonState state) {
    // The base keeps any state but Disabled, so enabling the button again brings back the earlier
    // one.
    TouchListener::updateState(state);
    SpriteFrame* own = getSpriteFrameForState(state);
    setFrame(own ? own : getSpriteFrameForState(ButtonState::Normal));
}

ActiveButton* ActiveButton::create() {
    return engine::create<ActiveButton>();
}

void ActiveButton::onEnter() {
    Button::onEnter();
    setEnabled(true);
}

void ActiveButton::onExit() {
    Button::onExit();
    setEnabled(false);
}

} // namespace qo
