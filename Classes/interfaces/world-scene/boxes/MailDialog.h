#pragma once

#include "common/DialogBase.h"
#include "widgets/QOBackButtonListener.h"

class ZoomInButton;
struct KelvaroGame;

/// One of the maker's other games, picked at random; its icon leads to its store page.
class MailDialog : public DialogBase, public qo::BackButtonListener<MailDialog> {
public:
    static MailDialog* openNode();
    static MailDialog* create() { return engine::create<MailDialog>(); }

    void onBackButtonPressed() override { dismiss("Mail dialog", "Back button"); }

private:
    bool blurBackground() const override { return true; }
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    void pressedButton(const KelvaroGame& game);

    ZoomInButton* button_ = nullptr;
};
