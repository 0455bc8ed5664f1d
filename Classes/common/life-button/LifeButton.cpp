/*
 * Keeps the plus sign in step with the lives and opens the extension dialog on a press. The lives
 * can change from elsewhere at any time, so the button asks LifeManager on every frame while it is
 * on screen. The heart animations are passed on to the icon.
 */
#include "common/life-button/LifeButton.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/LifeExtensionDialog.h"
#include "common/life-button/LifeManager.h"
#include "engine/text/Label.h"
#include "interfaces/InterfaceFactory.h"

LifeButton* LifeButton::openNode() {
    return LayoutFile("LifeButton").read<LifeButton>();
}

bool LifeButton::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setSwallowTouches(true);
    setZoom(true);
    setClickCallback([this] { onPressed(); });
    return true;
}

bool LifeButton::bindMembers(layout::MemberBinder members) {
    return members.bind("plusIcon", plusIcon_).bind("timeLabel", timeLabel_).bind("icon", icon_);
}

void LifeButton::onEnter() {
    ActiveNodeButton::onEnter();
    // Takes the scale that the button has on entering as its base; in init, a scale set later
    // would be missed.
    setBaseScale(scaleX(), scaleY());
    updatePlusIcon();
    scheduleUpdate();
}

void LifeButton::onExit() {
    ActiveNodeButton::onExit();
    unscheduleUpdate();
}

void LifeButton::update(float /*frameTime*/) {
    updatePlusIcon();
}

void LifeButton::playIncreasingAnimation(LifeIcon::Callback done) {
    icon_->playIncreasingAnimation(std::move(done));
}

void LifeButton::playDecreasingAnimation(LifeIcon::Callback done) {
    icon_->playDecreasingAnimation(std::move(done));
}

void LifeButton::updatePlusIcon() {
    plusIcon_->setVisible(!LifeManager::getInstance()->hasFullLives());
}

void LifeButton::onPressed() {
    click();
    // Full lives do not prevent the dialog, only unlimited ones do.
    if (!LifeManager::getInstance()->hasUnlimivedLives()) {
        InterfaceFactory::showDialog<LifeExtensionDialog>();
    }
}
