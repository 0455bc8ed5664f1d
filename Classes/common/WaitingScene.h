#pragma once

#include "common/DialogBase.h"

/// The busy overlay. The player cannot close it: whoever opens it hides it on every outcome.
class WaitingScene : public FullscreenDialog {
public:
    static WaitingScene* openNode();
    static WaitingScene* create() { return engine::create<WaitingScene>(); }

    void onEnter() override;

private:
    bool bindMembers(layout::MemberBinder members) override;

    engine::Node* spinner_ = nullptr;
};
