/*
 * Shows a picture while images and sounds load, then opens the home scene. Two paths run side by
 * side: a timer started in onNodeLoaded() sets waited_, and a chain of image loads started in
 * onEnter() sets loaded_. Each ends in leaveWhenDone(), so whichever finishes last opens the next
 * scene. A refresh of online data is started as well, but neither flag depends on it.
 */
#include "interfaces/splash-scene/GameSplash.h"

#include "common/AutoScaleBackground.h"
#include "common/Click.h"
#include "common/LayoutFile.h"
#include "components/AudioManager.h"
#include "components/records/Episode.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/home-scene/HomeScene.h"
#include "services/Facebook.h"
#include "services/GameServicesUtils.h"
#include "services/GooglePlus.h"
#include "services/ads/AdMobWrapper.h"
#include "services/parse/Parse.h"
#include "utils/ProjectUtils.h"

namespace {

/// The answers come later, as events; nobody waits for them.
void refreshOnlineData() {
    if (!ProjectUtils::isNetworkAvailable()) {
        return;
    }
    const bool hasFacebook = facebook::isLoggedIn();
    if (hasFacebook) {
        facebook::readRequest();
        facebook::fetchInvitableFriendList();
        facebook::fetchPlayerFriendList();
    }
    // One sync serves either account, so being signed in to both does not start two.
    if (hasFacebook || googlePlus::isSignedIn()) {
        parse::syncGameData();
    }
}

} // namespace

void GameSplash::openScene() {
    engine::Director::instance().replaceScene(LayoutFile("GameSplash").openScene<GameSplash>());
}

void GameSplash::preloadAudio() {
    const std::initializer_list<const AudioInfo*> sounds{
        &BgmInfo::Home,
        &BgmInfo::Spring,
        &BgmInfo::Autumn,
        &BgmInfo::Winter,
        &SfxInfo::ButtonClick,
        &SfxInfo::BreakWood,
        &SfxInfo::BurstBubble,
        &SfxInfo::AnimalTouchBubble,
        &SfxInfo::AnimalTouchFood,
        &SfxInfo::AnimalBurn,
        &SfxInfo::AnimalTouchItem,
        &SfxInfo::Win,
        &SfxInfo::Lose,
        &SfxInfo::Star[0],
        &SfxInfo::Star[1],
        &SfxInfo::Star[2],
        &SfxInfo::Money,
        &SfxInfo::Bear,
        &SfxInfo::Water,
        &SfxInfo::TreeImpack1,
        &SfxInfo::TreeImpack2,
    };
    for (const AudioInfo* sound : sounds) {
        AudioManager::getInstance()->preload(*sound);
    }
}

bool GameSplash::bindMembers(layout::MemberBinder members) {
    return members.bind("backgroundSprite", background_);
}

void GameSplash::onNodeLoaded() {
    coverWindow(background_);
    background_->runAction(engine::actions::callAfter(WaitingDuration, [this] {
        waited_ = true;
        leaveWhenDone();
    }));
}

void GameSplash::onEnter() {
    trackScreen("Splash scene");
    Node::onEnter();
    kq::AdMobWrapper::getInstance()->hideBannerAd();
    kq::GameServicesUtils::getInstance()->persistLogin();
    refreshOnlineData();

    // Three names mean four calls of onTextureLoaded(): the one below and the first two callbacks
    // each start an image, and the third callback finds the queue empty and goes on to the sounds.
    images_ = {"main-background.jpg", "common.pvr.ccz", "home-scene.pvr.ccz"};
    onTextureLoaded();
}

void GameSplash::onExit() {
    Node::onExit();
    engine::TextureCache::instance().remove("splash.jpg");
}

void GameSplash::onTextureLoaded() {
    if (images_.empty()) {
        preloadAudio();
        loaded_ = true;
        leaveWhenDone();
        return;
    }
    // The weak pointer lets a late callback find that the splash is gone and do nothing; a plain
    // this would dangle.
    engine::TextureCache::instance().addImageAsync(
        images_.front(), [self = engine::WeakPtr<GameSplash>(this)](engine::Texture*) {
            if (self) {
                self->onTextureLoaded();
            }
        });
    images_.pop_front();
}

void GameSplash::leaveWhenDone() const {
    // If loading ends after 2 seconds, its call finds waited_ false and the timer opens the scene
    // at 3; if loading takes 5, the timer's call does nothing and the loading's call opens it.
    if (loaded_ && waited_) {
        InterfaceFactory::openScene<HomeScene>();
    }
}
