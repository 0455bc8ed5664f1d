/*
 * Builds the title screen from its layout and leads on to the world scene or out of the game.
 * openScene() loads the layout, naming the class to create for each custom node, and hands the
 * scene to the director under a fade. The background and the play button have to be bound before
 * onNodeLoaded() uses them, while music and screen tracking wait for onEnter().
 */
#include "interfaces/home-scene/HomeScene.h"

#include "common/AutoScaleBackground.h"
#include "common/Click.h"
#include "common/InfoDialog.h"
#include "common/LayoutFile.h"
#include "common/ZoomInButton.h"
#include "common/social-dialogs/ChooseAccountQuestion.h"
#include "components/AudioManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "interfaces/home-scene/FanpageNode.h"
#include "interfaces/home-scene/LogoAnimation.h"
#include "interfaces/home-scene/OptionNode.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "scenes/QONodeUtils.h"
#include "services/ParseEvents.h"
#include "services/parse/Parse.h"
#include "utils/ProjectUtils.h"

namespace {

constexpr float FadeDuration = 0.5F;
/// How far beyond the top left corner the leaves start.
constexpr float LeavesMargin = 50;

} // namespace

void HomeScene::openScene() {
    engine::Scene* scene = LayoutFile("home-scene/HomeScene")
                               .with<OptionNode>("OptionNode")
                               .with<FanpageNode>("FanpageNode")
                               .with<LogoAnimation>("LogoAnimation")
                               .openScene<HomeScene>();
    engine::Director::instance().replaceScene(engine::FadeTransition::create(FadeDuration, scene));
}

bool HomeScene::bindMembers(layout::MemberBinder members) {
    return members.bind("backgroundSprite", background_).bind("playButton", playButton_);
}

void HomeScene::onNodeLoaded() {
    coverWindow(background_);
    qo::addAnimationToButton(playButton_);
    // pressedPlay() is static and needs no scene object, so it is passed without a capture.
    playButton_->setClickCallback(pressedPlay);

    Node* leaves = engine::ParticleSystem::create("menu-falling-leaf.plist");
    // Puts the emitter outside the corner, so that leaves drift in rather than appear in full
    // view: with a height of 480 it sits at x -50, y 530.
    leaves->setPosition({-LeavesMargin, contentSize().height + LeavesMargin});
    addChild(leaves);

    parse::event::ShowChooseAccountDialog.listenWhileOnScreen(this,
                                                              showQuestionDialogChooseAccount);
}

void HomeScene::onEnter() {
    Node::onEnter();
    trackScreen(Screen);
    AudioManager::getInstance()->setCurrentBgm(BgmInfo::Home);
}

void HomeScene::pressedPlay() {
    click(Screen, "Play button");
    WorldScene::Builder().open();
}

void HomeScene::onBackButtonPressed() {
    trackClick(Screen, "Back button");
    // The game is left only through YES; NO has no action of its own.
    InfoDialog::openNode()
        ->setContent("Are you sure you want to exit?")
        ->addButton("YES", [](Node*, qo::Dialog*) { ProjectUtils::finishActivity(); })
        ->addButton("NO")
        ->show();
}
