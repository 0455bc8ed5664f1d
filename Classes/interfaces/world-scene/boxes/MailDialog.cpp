/*
 * Shows one randomly drawn game, whose icon becomes the button's picture and whose store link
 * opens on a tap. The draw happens once, when the layout has loaded, so icon and link belong to
 * the same record.
 */
#include "interfaces/world-scene/boxes/MailDialog.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "common/ZoomInButton.h"
#include "components/records/KelvaroGame.h"
#include "engine/core/Random.h"
#include "engine/net/UrlOpener.h"

MailDialog* MailDialog::openNode() {
    return LayoutFile("world-scene/MailDialog").open<MailDialog>();
}

bool MailDialog::bindMembers(layout::MemberBinder members) {
    return members.bind("button", button_);
}

void MailDialog::onNodeLoaded() {
    addChild(skeletons::looping("get_reward", "animation"), -1);

    const KelvaroGame& game = KelvaroGame::at(engine::Random::integer(0, KelvaroGame::Count - 1));
    button_->setSwallowTouches(true);
    button_->setSpriteFrameForState(qo::ButtonState::Normal, game.iconFile);
    // The record is captured by reference, so it has to outlive the dialog.
    button_->setClickCallback([this, &game] { pressedButton(game); });
}

void MailDialog::pressedButton(const KelvaroGame& game) {
    // If the answer is not accepted, the dialog does not hide and no link opens.
    if (acceptAnswer()) {
        hide();
        click();
        engine::openUrl(game.storeLink);
    }
}
