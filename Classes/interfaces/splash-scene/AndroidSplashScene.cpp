/*
 * Shows a background and a logo for two seconds, then moves on to GameSplash. openScene() only
 * builds and returns the scene; the pictures are added when the node enters.
 */
#include "interfaces/splash-scene/AndroidSplashScene.h"

#include "common/AutoScaleBackground.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "interfaces/splash-scene/GameSplash.h"
#include "services/ads/AdMobWrapper.h"

namespace {

constexpr const char* BackgroundImage = "company-splash-background.jpg";
constexpr const char* LogoImage = "company-logo.png";
constexpr float Duration = 2;

} // namespace

engine::Scene* AndroidSplashScene::openScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void AndroidSplashScene::onEnter() {
    Node::onEnter();
    // Set before the children are placed, since the logo's normalized position is a share of this
    // size.
    setContentSize(engine::Director::instance().windowSize());
    kq::AdMobWrapper::getInstance()->hideBannerAd();

    Node* background = engine::Sprite::create(BackgroundImage);
    coverWindow(background);
    addChild(background);

    Node* logo = engine::Sprite::create(LogoImage);
    logo->setNormalizedPosition(engine::Center);
    // Uses the scale coverWindow() gave the background, so the two keep their relative size: at
    // 1.5 both are 1.5.
    logo->setScaleXY(background->scale());
    addChild(logo);

    runAction(engine::actions::callAfter(Duration, GameSplash::openScene));
}

void AndroidSplashScene::onExit() {
    Node::onExit();
    // Takes both pictures out of the texture cache, which would otherwise hold on to them after
    // the splash.
    engine::TextureCache::instance().remove(BackgroundImage);
    engine::TextureCache::instance().remove(LogoImage);
}
