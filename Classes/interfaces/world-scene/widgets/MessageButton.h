#pragma once

#include "common/LayoutOwner.h"
#include "common/ZoomInButton.h"

namespace engine {
class Label;
}

/// Opens the inbox; its badge counts the friends' messages that wait there.
class MessageButton : public ZoomInButton, public LayoutOwner {
public:
    static MessageButton* create() { return engine::create<MessageButton>(); }
    bool init() override;

    void onEnter() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void updateBadge();

    Node* badge_ = nullptr;
    engine::Label* label_ = nullptr;
};
