#pragma once

#include "common/LayoutOwner.h"
#include "widgets/QONodeButton.h"

namespace engine {
class SkeletonAnimation;
}

/// The map's gem counter, which shows gems coming and going and opens the shop.
class GemButton : public qo::ActiveNodeButton, public LayoutOwner {
public:
    static GemButton* create() { return engine::create<GemButton>(); }
    bool init() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    void play(const char* animation);
    void onPressed();

    Node* icon_ = nullptr;
    engine::SkeletonAnimation* skeleton_ = nullptr;
};
