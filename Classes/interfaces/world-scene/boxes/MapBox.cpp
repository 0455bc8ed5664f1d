#include "interfaces/world-scene/boxes/MapBox.h"

#include "common/RewardDialog.h"
#include "skeleton/SkeletonAnimation.h"

namespace {

constexpr const char* RevealKey = "reveal";
constexpr float OpeningSpeed = 2;
/// The share of "opening" after which the lid is up.
constexpr float LidUp = 0.7F;

} // namespace

MapBox::MapBox() = default;
MapBox::~MapBox() = default;

void MapBox::onExitTransitionDidStart() {
    MapObject::onExitTransitionDidStart();
    unschedule(RevealKey);
    // A prize that is let go of pays.
    prize_ = nullptr;
}

float MapBox::openLid() {
    skeleton().setTimeScale(OpeningSpeed);
    return LidUp * playThenLoop("opening", "close");
}

void MapBox::revealAfter(float delay, std::function<void()> reveal) {
    scheduleOnce(RevealKey, delay, std::move(reveal));
}

void MapBox::awardAfter(float delay, RewardDialog* prize, std::function<void()> done) {
    prize_ = prize;
    revealAfter(delay, [this, done = std::move(done)] {
        std::exchange(prize_, nullptr)->show();
        if (done) {
            done();
        }
    });
}
