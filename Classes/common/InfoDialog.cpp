/*
 * Builds the message box from its layout and fits it to its content. `onNodeLoaded` hides all the
 * buttons, and the `add` methods reveal the ones a caller wants. On showing, `updateDialog`
 * measures text and buttons and passes the size to `resize`, before the slide begins. Button
 * handlers and the close button go through `acceptAnswer`, so just one of them settles the dialog.
 */
#include "common/InfoDialog.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr float Margin = 25;
constexpr float MinTextWidth = 255;
constexpr engine::Vec2 CloseButtonPlace{0.96F, 0.92F};

} // namespace

InfoDialog* InfoDialog::openNode() {
    return LayoutFile("InfoDialog").open<InfoDialog>();
}

bool InfoDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("backgroundSprite", background_)
        .bind("contentLabel", contentLabel_)
        .bind("buttonLayer", buttonLayer_)
        .bind("leftButton", buttons_[0])
        .bind("rightButton", buttons_[1])
        .bind("leftButtonLabel", buttonLabels_[0])
        .bind("rightButtonLabel", buttonLabels_[1])
        .bind("closeButton", closeButton_);
}

void InfoDialog::onNodeLoaded() {
    buttonLayer_->setNormalizedPosition({0.5F, 0});
    for (ZoomInButton* button : buttons_) {
        button->useRectFrames();
        button->setVisible(false);
    }
    closeButton_->setVisible(false);
    closeButton_->setNormalizedPosition(CloseButtonPlace);
    closeButton_->setClickCallback([this] { pressedClose(); });
}

InfoDialog* InfoDialog::setContent(std::string text) {
    contentLabel_->setString(std::move(text));
    return this;
}

InfoDialog* InfoDialog::addButton(std::string text, ParentCallback handler) {
    // A third button is refused, yet the dialog is still returned so that a chain of calls goes
    // on.
    if (!ENGINE_ASSERT(buttonCount_ < MaxButtons)) {
        return this;
    }
    buttonLabels_[buttonCount_]->setString(std::move(text));
    // The label above used the count as its index; it goes up only here, so label and button
    // belong together.
    ZoomInButton* button = buttons_[buttonCount_++];
    button->setVisible(true);
    button->setClickCallback([this, handler = std::move(handler)] {
        click();
        if (acceptAnswer()) {
            // The parent is looked up at the press, because the dialog has no container yet when
            // the button is added.
            handler(parent(), this);
        }
    });
    return this;
}

InfoDialog* InfoDialog::addButton(std::string text) {
    // Calls `hide` and not `dismiss`, which would do nothing now that the press has been accepted
    // as the answer.
    return addButton(std::move(text), [](Node*, Dialog* dialog) { dialog->hide(); });
}

InfoDialog* InfoDialog::addCloseButton() {
    closeButton_->setVisible(true);
    return this;
}

void InfoDialog::keepLinesWhole() {
    contentLabel_->setWrapWidth(0);
}

void InfoDialog::internalShow(int level) {
    // The size is settled here, so a text or button that comes later does not change it by itself.
    updateDialog();
    PopUpDialog::internalShow(level);
}

void InfoDialog::updateDialog() {
    // A lone button sits in the middle of the layer; two sit at its left and right ends.
    buttons_[0]->setNormalizedPosition({buttonCount_ == 1 ? 0.5F : 0, 1});
    buttons_[1]->setNormalizedPosition({1, 1});

    const engine::Size text = contentLabel_->contentSize();
    const float buttonsHeight = buttonCount_ > 0 ? buttonLayer_->contentSize().height : 0;
    // A text of 200 by 40 over buttons 50 high gives max(200, 255) + 50 = 305 wide and 40 + 50 +
    // 50 = 140 high.
    resize({std::max(text.width, MinTextWidth) + 2 * Margin,
            text.height + buttonsHeight + 2 * Margin});
}

void InfoDialog::resize(engine::Size size) {
    setContentSize(size);
    background_->setContentSize(size);
    // Anchored by its top edge, the text stays one margin below the frame however tall the dialog
    // gets.
    contentLabel_->setAnchor({0.5F, 1});
    contentLabel_->setPosition({size.width / 2, size.height - Margin});
}
