/*
 * Shows the time until the next life and credits the lives that have come back. A tick each second
 * calls update, which settles the passed periods against a saved time mark before it writes the
 * text.
 */
#include "common/life-button/LifeTimeLabel.h"

#include "common/life-button/LifeManager.h"
#include "components/PreferenceKeys.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "utils/TimeUtils.h"

namespace {

constexpr const char* TickKey = "tick";
constexpr int SecondsPerMinute = 60;

/// Credits the periods that have passed, and returns the seconds until the next is over.
int regenerate(const LifeManager& lives) {
    const std::int64_t period = lives.getRegenDuration();
    const std::int64_t now = TimeUtils::getInstance()->getElapsedSecondsSinceEpoch();
    std::int64_t mark = preferences::key::LastLifeMark.get();
    // The mark moves by whole periods, so the time already waited for the next life is kept. With
    // a period of 300, a mark of 1000 and now at 1750, 2 lives are credited, the mark becomes 1600
    // and 150 seconds remain, shown as 02:30.
    if (const std::int64_t periods = (now - mark) / period; periods > 0) {
        mark += periods * period;
        preferences::key::LastLifeMark.set(static_cast<int>(mark));
        lives.increaseLives(static_cast<int>(periods));
    }
    return static_cast<int>(mark + period - now);
}

} // namespace

void LifeTimeLabel::onEnter() {
    Label::onEnter();
    schedule(TickKey, engine::Timing::every(1), [this](float elapsed) { update(elapsed); });
    // Fills the text at once. It follows schedule because update removes the tick when lives are
    // unlimited.
    update(0);
}

void LifeTimeLabel::onExit() {
    Label::onExit();
    unschedule(TickKey);
}

void LifeTimeLabel::update(float /*frameTime*/) {
    const LifeManager& lives = *LifeManager::getInstance();
    if (lives.hasUnlimivedLives()) {
        unschedule(TickKey);
    }
    const int remaining = lives.hasFullLives() ? 0 : regenerate(lives);
    // Asked again because regenerate may just have filled the lives.
    setString(lives.hasFullLives() ? "FULL"
                                   : engine::format("%02d:%02d", remaining / SecondsPerMinute,
                                                    remaining % SecondsPerMinute));
}
