/*
 * Runs tasks on the game thread, directly or through the director's scheduler. Until
 * markGameThread has been called, every task is posted, even one from the game thread itself.
 */
#include "utils/ThreadUtils.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

ThreadUtils* ThreadUtils::getInstance() {
    static ThreadUtils utils;
    return &utils;
}

void ThreadUtils::runOnGameThread(std::function<void()> task) const {
    if (isCurrentThreadGameThread()) {
        task();
    } else {
        engine::Director::instance().scheduler().post(std::move(task));
    }
}
