/*
 * Takes pop-ups through opening, answering and closing, and checks where they stand, how large
 * they are and which presses still count. The tests move time with advance(), and a full Slide has
 * to pass before a dialog's resting place or its removal can be checked. Answers given to
 * question() pile up in answers_, which shows both which button counted and how often.
 */
#include "common/InfoDialog.h"

#include "common/NoAdsDialog.h"
#include "common/WaitingScene.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "scenes/QODialogManager.h"
#include "support/game/DialogTest.h"

namespace {

using engine::Node;
using support::isNear;

class Dialogs : public support::DialogTest {
protected:
    /// A question whose answers leave it open.
    InfoDialog* question() {
        const auto record = [this](const char* answer) {
            return [this, answer](engine::Node*, qo::Dialog*) { answers_ += answer; };
        };
        return InfoDialog::openNode()
            ->addButton("Yes", record("y"))
            ->addButton("No", record("n"))
            ->addCloseButton();
    }

    std::string answers_;
};

TEST_F(Dialogs, APopUpSlidesToTheCentreOverAFadingBackdropAndLeavesToTheRight) {
    InfoDialog* dialog = InfoDialog::openNode()->addOkButton();
    dialog->show();
    const auto* dimmer = find<engine::ColorLayer>();
    const Node* blur = dimmer->parent()->childNamed("blurred-background");
    ASSERT_TRUE(blur);
    const auto opacityOf = [](const Node* node) { return static_cast<int>(node->opacity()); };
    // The expected places fit a scene 568 wide: the dialog starts centred at -284, half a width
    // left of the edge, rests at 284, and ends at 568 + 284 = 852.
    EXPECT_EQ(dialog->position().x, -284);
    EXPECT_EQ(dimmer->opacity(), 0);
    EXPECT_EQ(blur->opacity(), 0);

    // Halfway through the fade both layers must lie strictly between their end values, which an
    // instant switch would not satisfy.
    advance(DialogBase::FadingDuration / 2);
    EXPECT_GT(opacityOf(dimmer), 0);
    EXPECT_LT(opacityOf(dimmer), DialogBase::FadingOpacity);
    EXPECT_GT(opacityOf(blur), 0);
    EXPECT_LT(opacityOf(blur), 255);

    advance(Slide);
    EXPECT_EQ(blur->opacity(), 255);
    EXPECT_TRUE(isNear(dialog->position(), {284, 160}));
    EXPECT_EQ(dimmer->opacity(), 75);

    float lastX = 0;
    // The last position is caught in the callback because the dialog has left the scene by the
    // time the slide is over.
    dialog->addOnHideEndedCallback([&] { lastX = dialog->position().x; });
    pressText("OK");
    advance(0.4F);
    EXPECT_LT(dimmer->opacity(), 50);
    advance(Slide);
    EXPECT_NEAR(lastX, 852, 0.01F);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Dialogs, AMessageIsSizedRoundItsTextAndButtons) {
    InfoDialog* plain = open(InfoDialog::openNode()->setContent("Hi"));
    const float line = find<engine::Label>(plain)->contentSize().height;
    // Two letters are too narrow to set the width, so the minimum of 305 applies, while the height
    // is one line plus 50.
    EXPECT_EQ(plain->contentSize(), (engine::Size{305, line + 50}));

    InfoDialog* wide = InfoDialog::openNode()->setContent(std::string(60, 'm'))->addOkButton();
    find<engine::Label>(wide)->setWrapWidth(400);
    open(wide);
    const engine::Size text = find<engine::Label>(wide)->contentSize();
    EXPECT_FLOAT_EQ(wide->contentSize().width, text.width + 50);
    const engine::Node* ok = button("button-rect-green");
    EXPECT_NEAR(ok->toWorldSpace(ok->contentSize().center()).x, 284, 0.01F);
    // World y grows upwards, so the top edge of the button has to lie below the bottom edge of the
    // text.
    EXPECT_LT(ok->toWorldSpace({0, ok->contentSize().height}).y,
              find<engine::Label>(wide)->toWorldSpace({}).y);
}

TEST_F(Dialogs, AfterAnAnswerNothingElseCounts) {
    open(question());
    pressText("Yes");
    pressText("Yes");
    pressText("No");
    press("button-close");
    pressBack();
    tap(Outside);
    advance(Slide);

    EXPECT_EQ(answers_, "y");
    EXPECT_TRUE(find<InfoDialog>());
}

TEST_F(Dialogs, EachWayOfClosingLeavesTheButtonsDeadWhileTheDialogSlidesOut) {
    // The last way closes the dialog through the manager, without any input from the player.
    const std::function<void()> ways[] = {
        [this] { press("button-close"); },
        [this] { pressBack(); },
        [this] { tap(Outside); },
        [] { qo::DialogManager::getInstance()->hideDialog(); },
    };
    for (const auto& close : ways) {
        open(question());
        close();
        // Pressed before time moves on, while the dialog is still there and sliding out.
        pressText("Yes");
        advance(Slide);
        EXPECT_EQ(answers_, "");
        EXPECT_FALSE(find<InfoDialog>());
    }
}

TEST_F(Dialogs, AThirdButtonIsRefused) {
    open(question()->addCancelButton());
    EXPECT_EQ(support::capturedLog().take("function:addButton"), 1);
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("", "Yes", "No"));
}

TEST_F(Dialogs, TheBusyOverlaySpinsUntilItsOpenerHidesIt) {
    const WaitingScene* overlay = open(WaitingScene::openNode());
    EXPECT_NEAR(overlay->childWithTag(2)->rotation(), 600, 15);
    tap(Outside);
    pressBack();
    advance(10);
    ASSERT_TRUE(find<WaitingScene>());

    qo::DialogManager::getInstance()->hideDialog();
    EXPECT_FALSE(find<WaitingScene>());
}

TEST_F(Dialogs, TheNoAdsNoticeGoesAfterTwoSeconds) {
    NoAdsDialog::openNode()->show();
    // 1.9 and then 2.1 seconds in total bracket the two-second life of the notice.
    advance(1.9F);
    EXPECT_TRUE(find<NoAdsDialog>());
    advance(0.2F);
    EXPECT_FALSE(find<NoAdsDialog>());
}

} // namespace
