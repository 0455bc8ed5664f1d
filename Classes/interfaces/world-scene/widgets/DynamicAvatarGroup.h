#pragma once

#include "widgets/QONodeButton.h"

class DynamicAvatar;

/// The pictures of the players at one level, in a stack. A tap fans them out into a row, and any
/// further tap gathers them again.
class DynamicAvatarGroup : public qo::ActiveNodeButton {
public:
    static constexpr engine::Size ContentSize{50, 50};
    /// From one picture to the next, in the stack and in the row.
    static constexpr engine::Vec2 DeltaMinimizingPosition{3, 3};
    static constexpr engine::Vec2 DeltaMaximizingPosition{42, 0};
    static constexpr float Duration = 0.1F;

    static DynamicAvatarGroup* create() { return engine::create<DynamicAvatarGroup>(); }
    bool init() override;

    /// The first lies on top.
    void loadImages(const std::vector<std::string>& urls);

    void minimize();
    void maximize();

private:
    void onPressed();
    void onPressedOutside();
    void spread(engine::Vec2 step) const;

    std::vector<DynamicAvatar*> avatars_;
    bool expanded_ = false;
};
