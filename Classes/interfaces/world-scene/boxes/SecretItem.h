#pragma once

#include "interfaces/world-scene/MapObject.h"

/// A pouch of gems or lives that is there on one visit in twenty. Each is found three times at
/// most, counted under the tag that the layout gives it.
class SecretItem : public MapObject {
public:
    static constexpr engine::Size ContentSize{200, 200};

    static SecretItem* create(const Episode& episode);

    void onEnter() override;

private:
    /// It is touched on its content.
    bool needsPlaceholder() const override { return false; }
    void onPressed(engine::Touch* touch) override;
    void showRewardDialog() const;

    bool holdsGems_ = false;
};
