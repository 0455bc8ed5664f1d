#pragma once

#include "engine/render/Sprite.h"
#include "widgets/QOTouchListener.h"

#include <array>

namespace qo {

/// A sprite that reacts to touches once `setEnabled(true)` is called, with one frame for each
/// state. A state without a frame shows the normal one.
class Button : public engine::Sprite, public TouchListener {
public:
    using Sprite::addListener;
    using TouchListener::addListener;
    using TouchListener::updateState;

    static Button* create();
    bool init() override;

    engine::SpriteFrame* getSpriteFrameForState(ButtonState state) const;
    /// Keeps the frame alive, and brings the look up to date.
    void setSpriteFrameForState(ButtonState state, engine::SpriteFrame* frame);
    /// A name that the frame cache does not hold leaves the state without a frame.
    void setSpriteFrameForState(ButtonState state, std::string_view frameName);

    void updateState(ButtonState state) override;

private:
    /// By state.
    std::array<engine::RefPtr<engine::SpriteFrame>, 3> frames_;
};

/// A button that enables itself on entering the scene and disables itself on leaving.
class ActiveButton : public Button {
public:
    static ActiveButton* create();

    void onEnter() override;
    void onExit() override;
};

} // namespace qo
