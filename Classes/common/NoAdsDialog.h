#pragma once

#include "common/DialogBase.h"

namespace engine {
class Label;
}

/// Says that there is no video to watch, and goes by itself.
class NoAdsDialog : public FullscreenDialog {
public:
    static NoAdsDialog* openNode();
    static NoAdsDialog* create() { return engine::create<NoAdsDialog>(); }
    bool init() override;

    void onEnter() override;

private:
    bool bindMembers(layout::MemberBinder members) override;

    engine::Label* textLabel_ = nullptr;
};
