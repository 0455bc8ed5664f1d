/*
 * Keeps the curtain in step with the loading. onEnter starts closing it and calls loadTexture
 * shortly before it is shut, the loading callbacks move the percentage on, and
 * onLoadingTextureEnded opens the curtain again. What follows each animation hangs on the
 * curtain's single end listener, which is set anew for closing and for opening.
 */
#include "interfaces/world-scene/scenes/WorldTransition.h"

#include "common/Skeletons.h"
#include "common/WaitingSprite.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"

using namespace engine::actions;
using Repeat = engine::SkeletonAnimation::Repeat;

namespace {

constexpr engine::Color3 Orange{255, 127, 0};
constexpr float FontSize = 16;
constexpr float FadeDuration = 0.5F;
/// Loading begins this many seconds before the curtain is shut.
constexpr float HeadStart = 0.5F;

} // namespace

bool WorldScene::Transition::init() {
    if (!TransitionScene::init()) {
        return false;
    }
    label_ = engine::Label::create("0%", "Marker Felt.ttf", FontSize);
    Node* spinner = WaitingSprite::create();
    progress_ = Node::create();
    // Colour and opacity are set on progress_ alone and reach the spinner and the label only by
    // cascading.
    for (Node* node : {spinner, progress_}) {
        node->setCascadesColor(true);
        node->setCascadesOpacity(true);
    }
    progress_->addChild(spinner);
    progress_->addChild(label_);
    progress_->setNormalizedPosition(engine::Center);
    progress_->setColor(Orange);
    progress_->setOpacity(0);
    addChild(progress_, 1);
    return true;
}

void WorldScene::Transition::onEnter() {
    TransitionScene::onEnter();
    curtain_ = skeletons::create("scene-transition/screen_transition1");
    curtain_->setNormalizedPosition(engine::Center);
    curtain_->setAnimation("close", Repeat::Once);
    // The progress appears only once the curtain is shut.
    curtain_->setEndListener([this] { progress_->runAction(fadeIn(FadeDuration)); });
    addChild(curtain_);
    // With a closing animation of 1.5 seconds, loading begins after 1 second.
    runAction(callAfter(curtain_->animationDuration() - HeadStart, [this] { loadTexture(); }));
}

void WorldScene::Transition::onExit() {
    TransitionScene::onExit();
    engine::TextureCache::instance().remove("scene-transition/screen_transition1.png");
}

void WorldScene::Transition::onLoadingTextureBegan() {
    imageCount_ = getFilenames().size();
    updateLabel();
}

void WorldScene::Transition::onTextureLoaded(const std::string& /*fileName*/,
                                             engine::Texture* /*texture*/) {
    ++loadedCount_;
    updateLabel();
}

void WorldScene::Transition::onLoadingTextureEnded() {
    progress_->stopAllActions();
    progress_->runAction(fadeOut(FadeDuration));
    // Loading may end before the curtain has shut, and the closing listener would then fade the
    // progress in again.
    curtain_->setEndListener(nullptr);
    curtain_->runAction(call([this] { openCurtain(); }));
}

void WorldScene::Transition::updateLabel() {
    // Multiplying first keeps whole numbers useful: 7 of 24 images give 700 / 24 = 29. An empty
    // list counts as done, which also avoids dividing by zero.
    const std::size_t percent = imageCount_ == 0 ? 100 : loadedCount_ * 100 / imageCount_;
    label_->setString(engine::format("%zu%%", percent));
}

void WorldScene::Transition::openCurtain() {
    curtain_->setAnimation("open", Repeat::Once);
    // Going through an action lets the listener return before finish runs.
    curtain_->setEndListener([this] { runAction(call([this] { finish(); })); });
}
