#pragma once

#include "common/DialogBase.h"
#include "widgets/QOBackButtonListener.h"

#include <array>

class ZoomInButton;

namespace engine {
class Label;
class NineSliceSprite;
} // namespace engine

/// The message box: a text, up to two buttons and a close button, sized to fit when it is shown.
///
///     InfoDialog::openNode()->setContent("Saved!")->addOkButton()->show();
class InfoDialog : public PopUpDialog, public qo::BackButtonListener<InfoDialog> {
public:
    static InfoDialog* openNode();
    static InfoDialog* create() { return engine::create<InfoDialog>(); }

    InfoDialog* setContent(std::string text);

    /// Fills the left button, then the right. Of all the handlers at most one runs, once, and it
    /// decides whether to hide the dialog.
    InfoDialog* addButton(std::string text, ParentCallback handler);
    /// These add a button that hides the dialog.
    InfoDialog* addButton(std::string text);
    InfoDialog* addOkButton() { return addButton("OK"); }
    InfoDialog* addCancelButton() { return addButton("Cancel"); }
    InfoDialog* addCloseButton();

    void onBackButtonPressed() override { dismiss(); }

protected:
    void onNodeLoaded() override;
    void internalShow(int level) override;

    /// Lays the dialog out round its text and buttons.
    virtual void updateDialog();
    /// Sizes the dialog and its frame, and keeps the text at the top.
    void resize(engine::Size size);
    /// For a text that brings its own line breaks: the dialog widens rather than wrap it.
    void keepLinesWhole();

    ZoomInButton* firstButton() const { return buttons_.front(); }

private:
    static constexpr std::size_t MaxButtons = 2;

    bool bindMembers(layout::MemberBinder members) override;
    void pressedClose() { dismiss(); }

    engine::NineSliceSprite* background_ = nullptr;
    engine::Label* contentLabel_ = nullptr;
    engine::Node* buttonLayer_ = nullptr;
    std::array<ZoomInButton*, MaxButtons> buttons_{};
    std::array<engine::Label*, MaxButtons> buttonLabels_{};
    std::size_t buttonCount_ = 0;
    ZoomInButton* closeButton_ = nullptr;
};
