#pragma once

#include "interfaces/world-scene/boxes/MapBox.h"

/// Opens the `MailDialog`, as often as the player likes.
class MailBox : public MapBox {
public:
    /// It is there once this level is done.
    static constexpr int UnlockLevel = 5;

    static MailBox* create(const Episode& episode) { return engine::create<MailBox>(episode); }

    void onEnter() override;

private:
    void onNodeLoaded() override;
    void onPressed(engine::Touch* touch) override;
};
