/*
 * Opens the mail dialog from a box that appears once its unlock level is reached. Each tap counts
 * towards an achievement and starts the lid, and the dialog waits for the lid.
 */
#include "interfaces/world-scene/boxes/MailBox.h"

#include "common/Click.h"
#include "components/GPreferences.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/world-scene/boxes/MailDialog.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "services/AchievementManager.h"
#include "skeleton/SkeletonAnimation.h"

void MailBox::onNodeLoaded() {
    addSkeleton("mailbox", placeholderScale());
    skeleton().setSkin(isWinter() ? "mail-box-winter" : "mail-box");
    loop("close");
}

void MailBox::onEnter() {
    MapBox::onEnter();
    setPresent(preferences::getLastLevel() >= UnlockLevel);
}

void MailBox::onPressed(engine::Touch* /*touch*/) {
    click(WorldScene::Screen, "Mail box");
    achievement::count(achievement::mail_lover);
    // An "opening" of, say, 2 seconds takes 1 at double speed, and the dialog comes after 0.7 of
    // that.
    revealAfter(openLid(), [] { InterfaceFactory::showDialog<MailDialog>(); });
}
