/*
 * Runs an animal that rests in a looping pose and speaks when tapped. The skeleton is made in init
 * and starts out speaking, and onEnter sends it into its pose after a random delay. A tap on the
 * body draws a tip and passes it to talk, which plays the speech once and puts up the bubble.
 */
#include "interfaces/world-scene/wildlife/AnimalSprite.h"

#include "common/Click.h"
#include "components/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "interfaces/world-scene/wildlife/AnimalMessage.h"
#include "services/AchievementManager.h"
#include "skeleton/SkeletonAnimation.h"

namespace {

/// The animals settle into their poses at random within this time, so as not to move in step.
constexpr float LongestGreeting = 3;

} // namespace

bool AnimalSprite::init(const Pose& pose) {
    if (!MapObject::init()) {
        return false;
    }
    pose_ = pose;
    addSkeleton(pose.skeleton, ScaleRatio);
    skeleton().setSkin(pose.skin);
    loop("speak");
    setInsideChecker(std::bind_front(&AnimalSprite::isOnBody, this));
    return true;
}

bool AnimalSprite::bindMembers(layout::MemberBinder members) {
    // The picture is optional, so a layout without one loads too. Where there is one, onNodeLoaded
    // takes it out in favour of the skeleton.
    return members.optional("animalSprite", placeholder_);
}

void AnimalSprite::onNodeLoaded() {
    if (placeholder_) {
        placeholder_->removeFromParent();
    }
}

void AnimalSprite::onEnter() {
    MapObject::onEnter();
    skeleton().runAction(engine::actions::callAfter(engine::Random::real(0, LongestGreeting),
                                                    [this] { loop(pose_.animation); }));
}

bool AnimalSprite::isOnBody(const engine::Touch* touch) const {
    const engine::Size size = skeleton().skeletonSize() * ScaleRatio;
    // The box is centred on the node's origin: a skeleton of 800 by 640 scales to 150 by 120, and
    // the box starts at (-75, -60).
    return engine::Rect{-size.center(), size}.contains(toNodeSpace(touch->location()));
}

void AnimalSprite::onPressed(engine::Touch* /*touch*/) {
    trackClick(WorldScene::Screen, getAnimalName());
    AudioManager::getInstance()->playSfx(SfxInfo::Bear);
    talk(drawTip());
    achievement::count(achievement::animal_lover);
}

const char* AnimalSprite::drawTip() {
    const std::span tips = getMessages();
    const int previous = lastTip_;
    // Draws again until the tip differs from the last one. The first time lastTip_ is -1, so any
    // draw will do; with a single tip the second call would never end.
    while (lastTip_ == previous) {
        lastTip_ = engine::Random::integer(0, static_cast<int>(tips.size()) - 1);
    }
    return tips[lastTip_];
}

void AnimalSprite::talk(const std::string& text) {
    playThenLoop("speak", pose_.animation);
    AnimalMessage::Builder().setMessage(text).build()->popUpBeside(*this);
}
