/*
 * Builds a button from a background and a title, and turns touches into presses. The start, the
 * moves and the end of a touch all go through `follow`, which sets the tint and tells whether the
 * finger presses the button; at the end that answer decides whether the handler runs.
 */
#include "engine/ui/ControlButton.h"

#include "engine/input/EventListener.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Hit.h"

namespace engine {
namespace {

constexpr Color3 PressedTint{190, 190, 190};
constexpr std::uint8_t DisabledOpacity = 120;

} // namespace

ControlButton* ControlButton::create() {
    return engine::create<ControlButton>();
}

bool ControlButton::init() {
    setAnchor(Center);
    // Tint and opacity are set on the button alone and reach background and title by cascading.
    setCascadesColor(true);
    setCascadesOpacity(true);
    background_ = NineSliceSprite::create();
    title_ = Label::create();
    for (Node* part : std::initializer_list<Node*>{background_, title_}) {
        part->setNormalizedPosition(Center);
        addChild(part);
    }
    listen();
    return true;
}

void ControlButton::listen() {
    auto* listener = make<SingleTouchListener>();
    listener->swallowsTouches = true;
    listener->onBegan = [this](Touch* touch, Event*) { return follow(touch->location()); };
    listener->onMoved = [this](Touch* touch, Event*) { follow(touch->location()); };
    listener->onCancelled = [this](Touch*, Event*) { setColor(White); };
    listener->onEnded = [this](Touch* touch, Event*) {
        // `follow` tints the button again if the finger is still on it, so the colour is reset
        // only afterwards.
        const bool clicked = follow(touch->location());
        setColor(White);
        // A copy, because the handler may replace itself.
        if (const auto handler = handler_; clicked && handler) {
            handler();
        }
    };
    addListener(listener);
}

bool ControlButton::follow(Vec2 finger) {
    // `enabled_` is asked each time, so a button that is disabled during a touch does not click.
    const bool pressed = enabled_ && isHit(*this, finger);
    setColor(pressed ? PressedTint : White);
    return pressed;
}

const std::string& ControlButton::title() const {
    return title_->string();
}

void ControlButton::setTitle(std::string title) {
    title_->setString(std::move(title));
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    setOpacity(enabled ? Opaque : DisabledOpacity);
}

// Needs `init` to have run, because `background_` is null before.
void ControlButton::setContentSize(Size size) {
    Node::setContentSize(size);
    background_->setContentSize(size);
}

} // namespace engine
