/*
 * Shows the gate in the state that `GateUtils::checkState` reports and runs its opening.
 * `showState` picks the animation on entry and when the timer reports a change, while a tap asks
 * for the state afresh. The unlock event and a tap on a gate that is free to open both lead to
 * `onGateUnlocked`, which stores the result and schedules `swingOpen`. The delayed event follows
 * when the opening animation has ended.
 */
#include "interfaces/world-scene/gates/GateSprite.h"

#include "common/Click.h"
#include "common/Skeletons.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "components/records/Tuning.h"
#include "interfaces/world-scene/gates/GateUtils.h"
#include "interfaces/world-scene/gates/RequireDialog.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "services/AchievementManager.h"

namespace {

constexpr const char* OpeningKey = "opening";
/// Time for the dialog that took the payment to get out of the way.
constexpr float OpeningDelay = 1.5F;
constexpr int HandZ = 100;
/// Where the latch is.
constexpr engine::Vec2 HandPosition{0, 26};

/// By episode index.
constexpr std::array Achievements{achievement::gate_unlock, achievement::gate_unlock_ii,
                                  achievement::gate_unlock_iii};

} // namespace

const char* GateSprite::getSkinName(const Episode& episode) {
    return episode == BgmInfo::Winter ? "winter" : "spring_summer_autumn";
}

bool GateSprite::bindMembers(layout::MemberBinder members) {
    return MapObject::bindMembers(members) || members.bind("timerSprite", timer_);
}

void GateSprite::onNodeLoaded() {
    timer_->setListener(this);
    addSkeleton(SkeletonPath, placeholderScale());
    skeleton().setSkin(getSkinName(getEpisode()));
    event::GateUnlocked.listenWhileOnScreen(this, [this] { onGateUnlocked(); });
}

void GateSprite::onEnter() {
    // First, because it may start the day of waiting that the timer reads as it enters.
    showState();
    MapObject::onEnter();
}

void GateSprite::onExit() {
    // The gate is open for good, even for a player who does not stay to watch.
    if (isScheduled(OpeningKey)) {
        // `swingOpen` has not run yet, so its award is made here. Once it has run, the key is no
        // longer scheduled and the award is not repeated.
        awardAchievement();
    }
    MapObject::onExit();
}

int GateSprite::getTimerLastMark() const {
    // Zero stands for a wait that has not begun, as in `GateUtils::haveEnoughTime`.
    return preferences::key::LockedGateBeginTime.get(getEpisode());
}

int GateSprite::getTimerWaitingDuration() const {
    return LockGateWaitingDuration;
}

void GateSprite::showState() {
    using enum GateState;

    const GateState state = GateUtils::checkState(getEpisode());
    timer_->setVisible(state == Locked);
    if (state == NotReached) {
        loop("close");
    } else {
        loop(state == Unlocked ? "open" : "vibrate");
    }
    // This method runs again with each timer change, so the test of `hand_` keeps a second hand
    // from being added.
    if (state == CanBeUnlocked && getEpisode() == BgmInfo::Spring && !hand_) {
        hand_ = skeletons::tappingHand();
        hand_->setPosition(HandPosition);
        addChild(hand_, HandZ);
    }
}

void GateSprite::onPressed(engine::Touch* /*touch*/) {
    click();
    const Episode& episode = getEpisode();
    switch (GateUtils::checkState(episode)) {
    case GateState::NotReached:
        playThenLoop("vibrate", "close");
        break;
    case GateState::Locked:
        RequireDialog::showFor(episode);
        break;
    case GateState::CanBeUnlocked:
        trackClick(WorldScene::Screen, episode.getCapitalisedName() + " gate");
        // Needs no payment and no dialog, so the handler is called directly instead of through the
        // event.
        onGateUnlocked();
        break;
    case GateState::Unlocked:
        // Looks at the first level of the next episode: after a last level of 40, that is 41. A
        // tap during the opening delay also ends up here, since the unlock is already stored.
        WorldScene::Builder().setLookAtLevel(episode.getLastLevel() + 1).open();
        break;
    }
}

void GateSprite::onGateUnlocked() {
    preferences::key::GateUnlocked.set(true, getEpisode());
    // A countdown that ran out now would cut the opening short.
    timer_->setListener(nullptr);
    scheduleOnce(OpeningKey, OpeningDelay, [this] { swingOpen(); });
    trackClick(WorldScene::Screen, "Unlocked " + getEpisode().getName() + " gate");
}

void GateSprite::swingOpen() {
    if (hand_) {
        hand_->removeFromParent();
    }
    timer_->setVisible(false);
    // Another `loop` or `play` before the animation ends would drop this callback, and the delayed
    // event with it.
    play("opening", [this] {
        loop("open");
        event::GateUnlockedDelayed.dispatch();
    });
    awardAchievement();
}

void GateSprite::awardAchievement() const {
    // Episodes beyond the end of the list have no achievement.
    if (const int index = getEpisode().getIndex(); index < std::ssize(Achievements)) {
        AchievementManager::getInstance()->unlockAchievement(Achievements[index]);
    }
}
