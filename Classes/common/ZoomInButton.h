#pragma once

#include "widgets/QOButton.h"

/// The game's usual button: a picture that grows while it is pressed.
class ZoomInButton : public qo::ActiveButton {
public:
    static ZoomInButton* create() { return engine::create<ZoomInButton>(); }
    bool init() override;

    /// Gives a button with one of the oblong faces their common pressed and disabled looks.
    void useRectFrames();
};
