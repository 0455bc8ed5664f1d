/*
 * Drives a debugging screen that comes from a layout file. The layout hands over its named buttons
 * and asks for handlers by name. The handlers change the gems, the unlimited lives item or the
 * level unlock directly, and updateButtons() then derives the title and enabled state of the
 * buttons from what is stored, so the scene keeps no copy of those settings.
 */
#include "interfaces/DebugScene.h"

#include "common/LayoutFile.h"
#include "components/GPreferences.h"
#include "components/store/StoreItems.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/ui/ControlButton.h"
#include "interfaces/home-scene/HomeScene.h"
#include "layout/MemberBinder.h"
#include "services/GoogleAnalyticsWrapper.h"

namespace {

constexpr float FadeDuration = 0.5F;

bool hasUnlimitedLives() {
    return ItemPack::UnlimitedLives.get() != 0;
}

void goHome() {
    HomeScene::openScene();
}

} // namespace

DebugScene* DebugScene::create() {
    return engine::create<DebugScene>();
}

void DebugScene::openScene() {
    // With a null scene the running one stays in place.
    if (engine::Scene* scene = LayoutFile("DebugScene").openScene<DebugScene>()) {
        engine::Director::instance().replaceScene(
            engine::FadeTransition::create(FadeDuration, scene));
    }
}

void DebugScene::onEnter() {
    Node::onEnter();
    kq::GoogleAnalyticsWrapper::getInstance()->trackScreen("Debug scene");
    updateButtons();
}

bool DebugScene::onAssignMemberVariable(engine::Ref* target, std::string_view name, Node* node) {
    // Binds only names that are meant for this scene; for another target the result is false.
    return target == this && layout::MemberBinder(name, node)
                                 .bind("unlimitedLivesButton", unlimitedLivesButton_)
                                 .bind("unlockAllLevelsButton", unlockAllLevelsButton_);
}

DebugScene::Handler DebugScene::onResolveHandler(std::string_view name) {
    const std::map<std::string_view, Handler> handlers{
        {"onUnlimitedLivesButtonPressed", [this] { onUnlimitedLivesButtonPressed(); }},
        {"onUnlockAllLevelsButtonPressed", [this] { onUnlockAllLevelsButtonPressed(); }},
        {"onAdd1000GemsButtonPressed", [] { Item::Gem += 1000; }},
        {"onAdd10000GemsButtonPressed", [] { Item::Gem += 10000; }},
        {"onBackButtonPressed", goHome},
    };
    const auto handler = handlers.find(name);
    // The handler is copied out of the local map, so it can be used after the map is gone. An
    // unknown name gives a null handler.
    return handler == handlers.end() ? nullptr : handler->second;
}

void DebugScene::onUnlimitedLivesButtonPressed() {
    // The balance acts as a switch: 0 is off and 1 is on. The assignment writes to the store, so
    // the constant itself does not change.
    ItemPack::UnlimitedLives = hasUnlimitedLives() ? 0 : 1;
    updateButtons();
}

void DebugScene::onUnlockAllLevelsButtonPressed() {
    preferences::unlock();
    updateButtons();
}

void DebugScene::updateButtons() {
    // The button pointers start out null and are set only by the binding, hence the checks.
    if (unlimitedLivesButton_) {
        unlimitedLivesButton_->setTitle(hasUnlimitedLives() ? "Disable unlimited lives"
                                                            : "Enable unlimited lives");
    }
    if (unlockAllLevelsButton_) {
        unlockAllLevelsButton_->setEnabled(!preferences::isUnlocked());
    }
}
