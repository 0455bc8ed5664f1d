#pragma once

#include "engine/text/Label.h"

/// Counts down to the next life. Lives come back only here: once a second while the label is on
/// screen, and on entering for all the time that has passed since.
class LifeTimeLabel : public engine::Label {
public:
    static LifeTimeLabel* create() { return engine::create<LifeTimeLabel>(); }

    void onEnter() override;
    void onExit() override;
    void update(float frameTime) override;
};
