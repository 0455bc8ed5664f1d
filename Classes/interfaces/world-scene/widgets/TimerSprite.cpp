/*
 * Shows the time left until a listener's deadline and tells the listener when the state changes.
 * The tick started by onEnter schedules its own successor, and each one works out the time from
 * the clock again, so a late tick adds no error.
 */
#include "interfaces/world-scene/widgets/TimerSprite.h"

#include "engine/core/Text.h"
#include "engine/text/Label.h"
#include "utils/TimeUtils.h"

namespace {

constexpr long Minute = 60;
constexpr long Hour = 60 * Minute;
constexpr long Day = 24 * Hour;

long secondsLeft(const TimerListener& listener) {
    const long mark = listener.getTimerLastMark();
    const long now = TimeUtils::getInstance()->getElapsedSecondsSinceEpoch();
    // A mark of 1000 with a wait of 1800 leaves 300 at 2500. Past the deadline the result is
    // negative, which tick treats like 0.
    return mark == 0 ? 0 : mark + listener.getTimerWaitingDuration() - now;
}

std::string describe(long seconds) {
    if (seconds >= Day) {
        return engine::format("%02ldd:%02ldh", seconds / Day, seconds % Day / Hour);
    }
    if (seconds >= Hour) {
        return engine::format("%02ldh:%02ldm", seconds / Hour, seconds % Hour / Minute);
    }
    return engine::format("%02ld:%02ld", seconds / Minute, seconds % Minute);
}

} // namespace

bool TimerSprite::bindMembers(layout::MemberBinder members) {
    return members.bind("label", label_);
}

void TimerSprite::onEnter() {
    Sprite::onEnter();
    tick();
}

void TimerSprite::tick() {
    const long left = listener_ ? secondsLeft(*listener_) : 0;
    // From an hour up the text has no seconds, so one tick a minute will do.
    scheduleOnce("tick", left >= Hour ? Minute : 1, [this] { tick(); });
    if (left > 0) {
        label_->setString(describe(left));
    }
    const TimerState state = left > 0 ? TimerState::Counting : TimerState::Ready;
    if (listener_ && std::exchange(state_, state) != state) {
        listener_->onTimerStateChanged(state);
    }
}
