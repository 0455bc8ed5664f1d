#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Label;
class NineSliceSprite;

/// A plain push button, anchored at its middle: a title on a nine-slice that fills the content
/// size. It darkens while it is pressed and pales while it is disabled.
class ControlButton : public Node {
public:
    static ControlButton* create();
    bool init() override;

    /// Both are children of the button.
    NineSliceSprite* background() const { return background_; }
    Label* titleLabel() const { return title_; }

    /// The title is the same in every state.
    const std::string& title() const;
    void setTitle(std::string title);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Called when a touch that began on the button ends on it.
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    void setContentSize(Size size) override;

private:
    void listen();
    /// Shows, and returns, whether a finger there presses the button.
    bool follow(Vec2 finger);

    NineSliceSprite* background_ = nullptr;
    Label* title_ = nullptr;
    std::function<void()> handler_;
    bool enabled_ = true;
};

} // namespace engine
