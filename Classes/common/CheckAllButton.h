#pragma once

#include "common/LayoutOwner.h"
#include "common/ZoomInButton.h"
#include "widgets/QOCheckBox.h"

/// The button that checks or unchecks every row of a friend list.
class CheckAllButton : public ZoomInButton, public qo::CheckAllBox, public LayoutOwner {
public:
    static CheckAllButton* create() { return engine::create<CheckAllButton>(); }
    bool init() override;

    void onEnter() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onStateChanged(bool checked) override;
    void pressed();

    engine::Sprite* checkBoxSprite_ = nullptr;
};
