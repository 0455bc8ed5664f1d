/*
 * Opens and runs the world map. Builder settles on a level, and openScene hands the transition the
 * images to load and a callback that creates the scene from its layout. onNodeLoaded then sets up
 * the camera, hangs in the episode's layer and centres on the level. That level is kept in level_,
 * which also tells the scene on leaving which background images to drop.
 */
#include "interfaces/world-scene/scenes/WorldScene.h"

#include "common/Click.h"
#include "common/LayoutFile.h"
#include "common/Skeletons.h"
#include "common/ZoomInButton.h"
#include "common/social-dialogs/FacebookInviteDialog.h"
#include "components/AudioManager.h"
#include "components/GPreferences.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/home-scene/HomeScene.h"
#include "interfaces/world-scene/scenes/EpisodeLayer.h"
#include "interfaces/world-scene/scenes/WorldTransition.h"
#include "interfaces/world-scene/widgets/GemButton.h"
#include "interfaces/world-scene/widgets/LevelButton.h"
#include "interfaces/world-scene/widgets/MessageButton.h"
#include "interfaces/world-scene/widgets/ShadowSprite.h"
#include "layout/StandIns.h"
#include "services/Facebook.h"
#include "services/ads/AdMobWrapper.h"
#include "support/QOHash.h"
#include "utils/ProjectUtils.h"
#include "utils/ResourceUtils.h"

#include <algorithm>

using engine::Size;
using engine::Vec2;

namespace {

constexpr float HorizonOffset = 2000;
constexpr float CloudDepth = -5;
constexpr float UpperCloudDepth = -20;

constexpr engine::TextShadow StarCountShadow{{0, 0, 0, 100}, {0.6F, -0.6F}, 4};
constexpr float StarCountMargin = 10;

/// Those of every episode.
std::vector<std::string> sharedImages() {
    return {"trees.pvr.ccz",
            "world-scene-1.pvr.ccz",
            "world-scene-2.pvr.ccz",
            "single-stars.pvr.ccz",
            "apple_tree.png",
            "banana_tree.png",
            "pear_tree.png",
            "pear_tree2.png",
            "eat_fruit.png",
            "gate/gate.png",
            "gamebox.png",
            "get_reward.png",
            "gift-box.png",
            "hand.png",
            "mailbox.png",
            "sleep.png",
            "speak.png",
            "watching_video.png",
            "heart_gem/broken_heart.png",
            "char_winlose/char_winlose.png"};
}

std::vector<std::string> waterImages() {
    return {"bear-water.png", "water.png"};
}

// An episode named winter would give level-map-winter-0.jpg to level-map-winter-5.jpg. The same
// list serves for loading in openScene and for evicting on exit, so the names stay in step.
std::vector<std::string> backgroundImages(const Episode& episode) {
    std::vector<std::string> names;
    for (int tile = 0; tile < EpisodeLayer::BackgroundCount; ++tile) {
        names.push_back(engine::format("level-map-%s-%d.jpg", episode.getName().c_str(), tile));
    }
    return names;
}

void evict(const std::vector<std::string>& images) {
    for (const std::string& image : images) {
        engine::TextureCache::instance().remove(image);
    }
}

// The anchor is given in the node's own coordinates, so the node itself has to convert it, not its
// parent.
Vec2 worldPositionOf(const engine::Node& node) {
    return node.toWorldSpace(node.anchorInPoints());
}

} // namespace

WorldScene::Builder& WorldScene::Builder::setLookAtLevel(int level) {
    lookAtLevel_ = level;
    return *this;
}

WorldScene::Builder& WorldScene::Builder::openInvitationDialog(bool open) {
    openInvitation_ = open;
    return *this;
}

void WorldScene::Builder::open() const {
    int level = lookAtLevel_;
    // A level set by the caller, such as the target of a WarpButton, passes by the stored mode
    // altogether.
    if (level == 0) {
        level = preferences::key::LookAtMode.get() == LookAtLevel::Next
                    ? preferences::getNextLevel()
                    : preferences::key::LastPlayedLevel.get();
    }
    openScene(level, openInvitation_);
}

void WorldScene::openScene(int level, bool openInvitation) {
    const Episode& episode = preferences::calcEpisode(level);

    Transition::Builder builder;
    // The callback copies the level and the flag, so it does not depend on this function still
    // running when the transition calls it.
    builder.setInSceneCallback([=] { return createScene(level, openInvitation); })
        .setFailureCallback(HomeScene::openScene)
        .addImageFilenames(backgroundImages(episode))
        .addImageFilenames(sharedImages());
    // The winter map goes without the water pictures, so they are not loaded for it.
    if (episode != BgmInfo::Winter) {
        builder.addImageFilenames(waterImages());
    }
    builder.build()->run();

    ResourceUtils::getInstance()->removeTexture("game-scene");
}

engine::Scene* WorldScene::createScene(int level, bool openInvitation) {
    // Both sheets are added before the layout is read, so that they are in place when its nodes
    // are created.
    ResourceUtils::getInstance()->addTexture("world-scene-1");
    ResourceUtils::getInstance()->addTexture("world-scene-2");
    return LayoutFile("world-scene/WorldScene")
        .with<ShadowSprite>("ShadowSprite")
        .with<GemButton>("GemButton")
        .with<MessageButton>("MessageButton")
        .openScene<WorldScene>(level, openInvitation);
}

WorldScene* WorldScene::create(int level, bool openInvitation) {
    return engine::make<WorldScene>(level, openInvitation);
}

// The code is computed from the device's id each time, so the same id gives the same code and
// nothing has to be stored.
std::string WorldScene::genGiftCode() {
    return qo::generateCrc(ProjectUtils::getUniqueIdDevice());
}

bool WorldScene::bindMembers(layout::MemberBinder members) {
    return members.bind("backButton", backButton_)
        .bind("giftCodeButton", giftCodeButton_)
        .bind("starNode", starNode_)
        .bind("starSprite", starSprite_)
        .bind("starSpriteShadow", starSpriteShadow_)
        .bind("starLabel", starLabel_)
        .bind("episodeLayer", episodeLayer_)
        .bind("episodeContainer", episodeContainer_)
        .bind("cloudLayer", cloudLayer_)
        .bind("cloudContainer", cloudContainer_)
        .bind("upperCloudLayer", upperCloudLayer_)
        .bind("upperCloudContainer", upperCloudContainer_);
}

void WorldScene::onNodeLoaded() {
    backButton_->setSwallowTouches(true);
    backButton_->setClickCallback([this] { onBackButtonPressed(); });
    giftCodeButton_->setSwallowTouches(true);
    // Comes before the episode's layer is placed: it scales the containers and works out minZoom_,
    // and the steps below rely on both.
    setUpCamera();

    EpisodeLayer* layer = EpisodeLayer::openNode(preferences::calcEpisode(level_));
    // The layer has to hang in its scaled container before a button's position is taken, or the
    // world position would leave out the container's place and scale.
    episodeContainer_->addChild(layer);

    // Taken before the zoom, while the camera's coordinates are still the window's.
    const Vec2 start =
        worldPositionOf(layer->getLevelButton(preferences::calcEpisodeLevel(level_)));
    // The map opens at the lower end of the pinch range. From here the player can zoom in to one
    // and a half times this value.
    setZoomValue(minZoom_);
    lookAt(start);

    // The hand is a hint for newcomers and goes away as soon as the next level is no longer the
    // first.
    if (preferences::getNextLevel() == 1) {
        pointAtFirstLevel(*layer);
    }
}

void WorldScene::setUpCamera() {
    addListener(createTouchListener());
    setHorizonOffset(HorizonOffset);
    addLayer(episodeLayer_, 0);
    addLayer(cloudLayer_, CloudDepth);
    addLayer(upperCloudLayer_, UpperCloudDepth);

    // A layout that lacks the map's own layer leaves the window to measure by.
    const Size layer = episodeLayer_->contentSize();
    const Size map = layer.width > 0 && layer.height > 0 ? layer : contentSize();
    // Take a window of 1000 by 600 and a map of 4000 by 1200. The fits are 0.25 for the width and
    // 0.5 for the height, so the smaller, 0.25, shows the whole map at 1000 by 300. minZoom_
    // becomes 0.5 / 0.25 = 2, which brings those 300 up to the window's 600 and leaves the width
    // to pan over.
    const float widthFit = contentSize().width / map.width;
    const float heightFit = contentSize().height / map.height;
    const float fit = std::min(widthFit, heightFit);
    // The clouds take the same scale as the map, so that their size stays in proportion to it.
    for (Node* container : {episodeContainer_, cloudContainer_, upperCloudContainer_}) {
        container->setScale(fit);
    }
    setViewSize(map * fit);
    minZoom_ = heightFit / widthFit;
}

void WorldScene::pointAtFirstLevel(const EpisodeLayer& layer) {
    // No hint for a button that the layout lacks.
    if (layout::StandIns::holds(layer.getLevelButton(1))) {
        return;
    }
    engine::SkeletonAnimation* hand = skeletons::tappingHand();
    hand->setFlippedX(true);
    // The hand is added to the container while the button sits deeper, inside the episode's layer.
    // Going through world coordinates carries the position from one to the other, whatever lies
    // between them.
    hand->setPosition(episodeContainer_->toNodeSpace(worldPositionOf(layer.getLevelButton(1))));
    episodeContainer_->addChild(hand);
}

void WorldScene::onEnter() {
    trackScreen(Screen);
    kq::AdMobWrapper::getInstance()->hideBannerAd();
    Node::onEnter();
    // Without this, update would not be called each frame, and the gesture code gets its frame
    // time from there.
    scheduleUpdate();
    updateStarsCount();
    if (facebook::isLoggedIn()) {
        facebook::readRequest();
    }
}

void WorldScene::updateStarsCount() {
    starLabel_->setString(engine::format(" %d", preferences::getTotalBonus()));
    starLabel_->setShadow(StarCountShadow);

    // The star ends, and the number's leading blank begins, at the node's origin.
    const float textWidth = starLabel_->boundingBox().size.width;
    const float starX = -0.5F * starSprite_->boundingBox().size.width;
    starLabel_->setPositionX(0.4F * textWidth);
    starSpriteShadow_->setPositionX(starX);
    starSprite_->setPositionX(starX);
    // In a window 1000 wide, a label of 60 puts the node at 1000 - 60 - 10 = 930. A longer number
    // thus pushes the star to the left and does not run over the right edge.
    starNode_->setPositionX(contentSize().width - textWidth - StarCountMargin);
}

void WorldScene::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    AudioManager::getInstance()->setCurrentBgm(BgmInfo::Home);
    // The invitation waits until the curtain is out of the way, and it runs as an action, outside
    // this callback. The login is checked at that point, not when the map was asked for.
    runAction(engine::actions::call([this] {
        if (openInvitation_ && facebook::isLoggedIn()) {
            InterfaceFactory::showDialog<FacebookInviteDialog>();
        }
    }));
}

void WorldScene::onExitTransitionDidStart() {
    Node::onExitTransitionDidStart();
    // Only the tiles and the water pictures are dropped. The images in sharedImages are used by
    // every episode and are not evicted here, so moving on to a neighbouring map need not cost a
    // reload of them.
    evict(backgroundImages(preferences::calcEpisode(level_)));
    evict(waterImages());
}

// The gesture is a separate base that Node knows nothing of, so it has to be stopped alongside the
// node. resume undoes both, and the two methods have to stay a pair.
void WorldScene::pause() {
    Node::pause();
    pauseGesture();
}

void WorldScene::resume() {
    Node::resume();
    resumeGesture();
}

void WorldScene::onBackButtonPressed() {
    click(Screen, "Back button");
    HomeScene::openScene();
}

void WorldScene::onCollideWithBorders(Border border) {
    // The other borders pass without a reaction. The event leaves it to its listeners what happens
    // at the map's right end.
    if (border == Border::Right) {
        event::TalkMoreLevel.dispatch();
    }
}
