/*
 * Runs the two buttons that lead from an episode's map to its neighbours. The target level is
 * fixed once in init, and a press or the delayed unlock event ends in warp, which opens the map
 * there. The gate's state is not stored: onEnter and onPressed each ask GateUtils afresh.
 */
#include "interfaces/world-scene/gates/WarpButton.h"

#include "common/Click.h"
#include "components/GameEvents.h"
#include "interfaces/world-scene/gates/GateUtils.h"
#include "interfaces/world-scene/gates/RequireDialog.h"
#include "interfaces/world-scene/scenes/WorldScene.h"
#include "interfaces/world-scene/widgets/LevelButton.h"

bool WarpButton::init(Direction direction, const Episode& episode) {
    if (!ActiveButton::init()) {
        return false;
    }
    setEpisode(episode);
    direction_ = direction;
    setZoom(true);
    setCancelTouchEnd(true);
    setClickCallback([this] { onPressed(); });

    if (direction == Direction::Previous) {
        targetLevel_ = episode.getPreviousEpisode().getLastLevel();
    } else {
        // If this episode ends with level 40, the target is 41, the first level beyond the gate.
        targetLevel_ = episode.getLastLevel() + 1;
        event::GateUnlockedDelayed.listenWhileOnScreen(this, [this] {
            setOpen(true);
            warp();
        });
    }
    return true;
}

void WarpButton::onEnter() {
    ActiveButton::onEnter();
    // The way on looks open even while the gate is locked, because a disabled button could not
    // bring up the dialog.
    setOpen(direction_ == Direction::Previous ||
            GateUtils::checkState(getEpisode()) != GateState::NotReached);
}

void WarpButton::setOpen(bool open) {
    setSpriteFrameForState(qo::ButtonState::Normal, open ? LevelButton::getFrameName(getEpisode())
                                                         : LevelButton::LockedFrameName);
    setEnabled(open);
}

void WarpButton::onPressed() const {
    click(WorldScene::Screen, "Warp button");
    const GateState state = direction_ == Direction::Previous ? GateState::Unlocked
                                                              : GateUtils::checkState(getEpisode());
    if (state == GateState::Locked) {
        RequireDialog::showFor(getEpisode());
    } else if (state == GateState::CanBeUnlocked) {
        // Does not warp by itself: that is left to the GateUnlockedDelayed listener set in init.
        event::GateUnlocked.dispatch();
    } else if (ENGINE_ASSERT(state == GateState::Unlocked)) {
        warp();
    }
}

void WarpButton::warp() const {
    WorldScene::Builder().setLookAtLevel(targetLevel_).open();
}
