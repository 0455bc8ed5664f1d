#pragma once

#include "common/DialogBase.h"
#include "components/records/GameState.h"
#include "widgets/QOBackButtonListener.h"

class ZoomInButton;

namespace engine {
class Label;
}

/// Explains what is new in a level. Its pages, each a text and a short film, follow one another
/// round and round until the player closes it.
class TutorialDialog : public PopUpDialog, public qo::BackButtonListener<TutorialDialog> {
public:
    /// Each tutorial flag of the state is a page.
    static TutorialDialog* openNode(const GameState& state);
    static TutorialDialog* create() { return engine::create<TutorialDialog>(); }

    void onEnter() override;
    void onBackButtonPressed() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onCloseButtonPressed();
    void startTutorial(std::size_t index);
    void turnPage(engine::Node* film, std::size_t index);

    TutorialInfo::References pages_;

    ZoomInButton* closeButton_ = nullptr;
    engine::Label* descriptionLabel_ = nullptr;
};
