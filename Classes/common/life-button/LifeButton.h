#pragma once

#include "common/LayoutOwner.h"
#include "common/life-button/LifeIcon.h"
#include "widgets/QONodeButton.h"

namespace engine {
class Label;
}

/// Shows the lives and the time until the next one; a press offers the ways to get more.
class LifeButton : public qo::ActiveNodeButton, public LayoutOwner {
public:
    static LifeButton* openNode();
    static LifeButton* create() { return engine::create<LifeButton>(); }
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float frameTime) override;

    /// See `LifeIcon`.
    void playIncreasingAnimation(LifeIcon::Callback done = {});
    void playDecreasingAnimation(LifeIcon::Callback done = {});

    /// The plus sign shows while the lives are not full.
    void updatePlusIcon();

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onPressed();

    engine::Sprite* plusIcon_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    LifeIcon* icon_ = nullptr;
};
