/*
 * Hands out a weighted random prize and then makes the player wait for the next. `ready_` follows
 * the timer's reports and decides whether a tap opens the box or only flashes the countdown.
 * Opening stores the current time, from which the next wait is measured, and passes the drawn
 * dialog to `awardAfter`, which shows it when the lid is up.
 */
#include "interfaces/world-scene/boxes/GiftBox.h"

#include "common/Click.h"
#include "common/RewardDialog.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/records/Tuning.h"
#include "components/store/StoreItems.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "services/AchievementManager.h"
#include "skeleton/SkeletonAnimation.h"
#include "utils/TimeUtils.h"

namespace {

constexpr engine::Color3 TimerColor{136, 5, 1};
constexpr engine::Color3 FlashColor{255, 0, 0};
constexpr float FlashDuration = 0.3F;

struct Prize {
    int weight;
    RewardDialog* (*open)(int count);
    int count;
    int unlockLevel = 0;
};

RewardDialog* drawPrize() {
    const std::array<Prize, 4> prizes{{
        {4, RewardDialog::openNode<RewardDialog::Life>, 1},
        {4, RewardDialog::openNode<RewardDialog::Gem>, GiftBoxGemCount},
        {1, RewardDialog::openNode<RewardDialog::Hammer>, 1, Item::Hammer.getUnlockLevel()},
        {1, RewardDialog::openNode<RewardDialog::Bird>, 1, Item::Bird.getUnlockLevel()},
    }};

    // A prize goes in as often as its weight. With everything unlocked there are 10 lots: 4 for a
    // life, 4 for gems and 1 for each tool. Before either tool is unlocked, 8 lots split evenly
    // between life and gems.
    std::vector<const Prize*> lots;
    for (const Prize& prize : prizes) {
        if (preferences::getLastLevel() >= prize.unlockLevel) {
            lots.insert(lots.end(), prize.weight, &prize);
        }
    }
    // Both bounds can be drawn, hence the minus one. The draw needs at least one lot, which the
    // two prizes with unlock level 0 provide.
    const Prize* prize = lots[engine::Random::integer(0, static_cast<int>(lots.size()) - 1)];
    return prize->open(prize->count);
}

} // namespace

bool GiftBox::bindMembers(layout::MemberBinder members) {
    return MapBox::bindMembers(members) || members.bind("timerSprite", timer_);
}

void GiftBox::onNodeLoaded() {
    timer_->setListener(this);
    addSkeleton("gift-box", placeholderScale());
    skeleton().setSkin(isWinter() ? "gift_box_winter" : "gift_box");
    loop("close");
}

void GiftBox::onEnter() {
    MapBox::onEnter();
    // Checked on each entry, as the level may have been passed since the last one.
    setPresent(preferences::getLastLevel() >= UnlockLevel);
}

int GiftBox::getTimerLastMark() const {
    return preferences::key::GiftBoxLastUsedMark.get();
}

int GiftBox::getTimerWaitingDuration() const {
    return GiftBoxWaitingDuration;
}

void GiftBox::onTimerStateChanged(TimerState state) {
    ready_ = state == TimerState::Ready;
    timer_->setVisible(!ready_);
}

void GiftBox::onPressed(engine::Touch* /*touch*/) {
    click();
    // The timer only notices within a second that the box has been emptied.
    if (std::exchange(ready_, false)) {
        open();
    } else if (skeleton().animationName() != "opening") {
        // Left out during "opening", because the click animation would replace it and cut the
        // lid's movement short.
        flashTimer();
    }
}

void GiftBox::open() {
    achievement::count(achievement::i_like_gift);
    // Stored at the tap and not when the prize appears, so the wait also begins if the player
    // leaves in between.
    preferences::key::GiftBoxLastUsedMark.set(
        static_cast<int>(TimeUtils::getInstance()->getElapsedSecondsSinceEpoch()));
    awardAfter(openLid(), drawPrize());
    trackClick(WorldScene::Screen, "Gift box");
}

void GiftBox::flashTimer() {
    play("click");
    timer_->getLabel()->setColor(FlashColor);
    // The box returns to "close" after this time, even if "click" is still playing.
    scheduleOnce("flash", FlashDuration, [this] {
        timer_->getLabel()->setColor(TimerColor);
        loop("close");
    });
}
