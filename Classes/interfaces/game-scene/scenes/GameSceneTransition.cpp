/*
 * Covers the change to a level with a blurred picture of the old screen and a waiting monkey.
 * Entering starts the texture loading; when that ends, the monkey's closing animation plays once
 * and its end listener finishes the transition. Leaving drops the monkey's texture from the cache.
 */
#include "interfaces/game-scene/scenes/GameSceneTransition.h"

#include "common/Skeletons.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "images/QOScreenCapture.h"

namespace {

constexpr float BlurScale = 0.125F;
constexpr int BlurRadius = 3;
constexpr int BlurPasses = 1;

} // namespace

bool GameScene::Transition::init() {
    if (!TransitionScene::init()) {
        return false;
    }
    monkey_ = skeletons::looping("scene-transition/screen_transition", "wait");
    monkey_->setSkin("monkey");
    // Order 1 keeps the monkey in front of the blur, which is added later.
    addChild(monkey_, 1);
    return true;
}

void GameScene::Transition::onPhaseChanged(Phase phase) {
    if (phase != Phase::OutScene) {
        return;
    }
    engine::Sprite* blur = qo::captureBlurredScreenInPoints(BlurScale, BlurRadius, BlurPasses);
    // The picture is captured at an eighth of the size, so it is stretched to cover the whole
    // scene.
    blur->setContentSize(contentSize());
    blur->setNormalizedPosition(engine::Center);
    addChild(blur);
}

void GameScene::Transition::onEnter() {
    TransitionScene::onEnter();
    loadTexture();
}

void GameScene::Transition::onLoadingTextureEnded() {
    monkey_->runAction(engine::actions::call([this] {
        monkey_->setAnimation("transition", engine::SkeletonAnimation::Repeat::Once);
        monkey_->setEndListener([this] { finish(); });
    }));
}

void GameScene::Transition::onExit() {
    TransitionScene::onExit();
    engine::TextureCache::instance().remove("screen_transition.png");
}
