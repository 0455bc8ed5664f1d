/*
 * Drives a scheduler with frames of 1/60 s and records the frame number in which each timer fires.
 * The tests compare these numbers with the times asked for, and change timers from inside their
 * own callbacks.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SchedulerTest : public testing::Test {
protected:
    void runFrames(int count) {
        for (int index = 0; index < count; ++index) {
            // Counted before the update, so callbacks see frame numbers that start at 1.
            ++frame;
            scheduler.update(1.0F / 60);
        }
    }

    Scheduler scheduler;
    int frame = 0;
    std::vector<int> firedIn;
};

TEST_F(SchedulerTest, ARepeatingTimerDoesNotDrift) {
    scheduler.schedule(this, "tick", Timing::every(1), [&](float) { firedIn.push_back(frame); });
    runFrames(6000);
    ASSERT_EQ(firedIn.size(), 100U);
    EXPECT_EQ(firedIn.front(), 60);
    EXPECT_EQ(firedIn.back(), 6000);
}

TEST_F(SchedulerTest, AKeyNamesOneTimerOfItsOwner) {
    // Its address serves as the second owner and its value counts the calls.
    int otherOwner = 0;
    scheduler.schedule(this, "key", Timing::once(0.1F), [](float) { ADD_FAILURE(); });
    scheduler.schedule(&otherOwner, "key", Timing::once(0.1F), [&](float) { ++otherOwner; });
    // Replaces the first timer of the same owner and key, whose callback would fail the test; 0.5
    // s is frame 30.
    scheduler.schedule(this, "key", Timing::once(0.5F), [&](float) { firedIn.push_back(frame); });
    runFrames(60);
    EXPECT_EQ(firedIn, std::vector{30});
    EXPECT_EQ(otherOwner, 1);
    EXPECT_FALSE(scheduler.isScheduled(this, "key"));
}

TEST_F(SchedulerTest, ATimerMayRescheduleAndUnscheduleItself) {
    // Fires in frame 1 and replaces itself under its own key, then still records -1. The new timer
    // starts in frame 2, and in frame 3 it removes itself but finishes its callback, which gives
    // -1, 2, 3.
    scheduler.schedule(this, "key", Timing::once(0), [&](float) {
        scheduler.schedule(this, "key", Timing::everyFrame(), [&](float) {
            if (frame == 3) {
                scheduler.unschedule(this, "key");
            }
            firedIn.push_back(frame);
        });
        firedIn.push_back(-frame);
    });
    runFrames(10);
    EXPECT_EQ(firedIn, (std::vector{-1, 2, 3}));
}

} // namespace
} // namespace engine
