#pragma once

#include "interfaces/home-scene/ButtonRow.h"

/// The row that leads to the game's pages on the social networks.
class FanpageNode : public ButtonRow {
public:
    static FanpageNode* create() { return engine::create<FanpageNode>(); }

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    ZoomInButton* fanpageButton_ = nullptr;
    ZoomInButton* facebookButton_ = nullptr;
    ZoomInButton* googlePlusButton_ = nullptr;
};
