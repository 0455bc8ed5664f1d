/*
 * Gives the dialogs after a level their common behaviour. Subclasses bind their layout through
 * bindMembers, place the animals once it has loaded, and report the player's decision through
 * choose, which sends it as a settings event. On the way out the sound effects fade from the start
 * of the transition, and onExit then stops whatever still sounds.
 */
#include "common/level-dialogs/LevelEnded.h"

#include "common/Click.h"
#include "components/AudioManager.h"
#include "components/GameEvents.h"
#include "engine/scene/Director.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "services/ads/AdMobWrapper.h"

namespace {

constexpr int FirstLevelWithAds = 4;
constexpr float SoundFadeDuration = 0.5F;

} // namespace

void LevelEnded::showInterstitial() {
    // The cast yields null when another kind of scene is running, and then no ad is asked for.
    // Level 3 gets none, level 4 does.
    const auto* scene = dynamic_cast<GameScene*>(engine::Director::instance().runningScene());
    if (scene && scene->getLevel() >= FirstLevelWithAds) {
        kq::AdMobWrapper::getInstance()->showInterstitialAd();
    }
}

void LevelEnded::onExitTransitionDidStart() {
    FullscreenDialog::onExitTransitionDidStart();
    AudioManager::getInstance()->fadeOutSfx(SoundFadeDuration);
}

void LevelEnded::onExit() {
    FullscreenDialog::onExit();
    AudioManager::getInstance()->stopAllSfx();
}

bool LevelEnded::bindMembers(layout::MemberBinder members) {
    return heading_.bindMembers(members) || members.bind("dialogNode", dialogNode_)
                                                .bind("monkeySprite", monkey_)
                                                .bind("bearSprite", bear_);
}

void LevelEnded::showAnimals(bool bear, bool monkey) {
    // With equal flags, both true or both false, nothing is touched.
    if (bear != monkey) {
        bear_->setVisible(bear);
        monkey_->setVisible(monkey);
        (bear ? bear_ : monkey_)->setPositionX(dialogNode_->contentSize().width / 2);
    }
}

void LevelEnded::choose(std::string_view screen, std::string_view label, CallbackType choice) {
    click(screen, label);
    event::SettingsCallback.dispatch(choice);
}
