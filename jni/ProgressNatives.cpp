// The natives through which Java reads and restores the player's progress.

#include "bridge/QOJniUtils.h"
#include "common/life-button/LifeManager.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "engine/core/Log.h"
#include "utils/TimeUtils.h"

using qo::runNative;

namespace {

// Levels count from 1: were there 100 of them, 1 and 100 would pass while 0 and 101 would not.
bool isLevel(int level) {
    return level >= 1 && level <= Episode::TotalLevels;
}

/// Negative once that moment has passed.
int secondsUntilLivesAreFull() {
    // The time is reckoned from the last life mark, with one regeneration period per missing life.
    // With 5 lives at most, 3 left, a period of 600 and a mark at 1000, the lives are full at 1000
    // + 2 * 600 = 2200; at 1300 the answer is 900.
    const LifeManager* lives = LifeManager::getInstance();
    // The 64-bit type makes the product and the sum below 64-bit too, as epoch seconds need; just
    // the difference is narrowed to int.
    const std::int64_t missing = lives->getMaxLives() - lives->getCurrentLives();
    const std::int64_t fullAt =
        preferences::key::LastLifeMark.get() + missing * lives->getRegenDuration();
    return static_cast<int>(fullAt - TimeUtils::getInstance()->getElapsedSecondsSinceEpoch());
}

} // namespace

extern "C" {

JNIEXPORT jint Java_com_kelvaro_hollopikku_GetSetGameDataNative_getLevelScore(JNIEnv* env, jclass,
                                                                              jint level) {
    // A level that does not exist is reported and never reaches the preferences; Java gets 0.
    if (!ENGINE_ASSERT(isLevel(level))) {
        return 0;
    }
    return runNative(env, [&] { return preferences::getLevelScore(level); });
}

JNIEXPORT jint Java_com_kelvaro_hollopikku_GetSetGameDataNative_getLevelBonus(JNIEnv* env, jclass,
                                                                              jint level) {
    if (!ENGINE_ASSERT(isLevel(level))) {
        return 0;
    }
    return runNative(env, [&] { return preferences::getLevelBonus(level); });
}

JNIEXPORT jboolean Java_com_kelvaro_hollopikku_GetSetGameDataNative_setLevelInfo(JNIEnv* env,
                                                                                 jclass, jint level,
                                                                                 jint score,
                                                                                 jint stars) {
    // For a level that does not exist nothing is saved and Java gets false; otherwise it gets the
    // answer of saveLevelInfo.
    if (!ENGINE_ASSERT(isLevel(level))) {
        return JNI_FALSE;
    }
    return runNative(env, [&] { return preferences::saveLevelInfo(level, score, stars); });
}

JNIEXPORT jint Java_com_kelvaro_hollopikku_GetSetGameDataNative_getLastLevel(JNIEnv* env, jclass) {
    return runNative(env, preferences::getLastLevel);
}

JNIEXPORT jint Java_com_kelvaro_hollopikku_GetSetGameDataNative_getRemainLifeFullTime(JNIEnv* env,
                                                                                      jclass) {
    // With no lives missing, this is the distance to the mark itself, so the Java side has to
    // accept zero and negative values.
    return runNative(env, secondsUntilLivesAreFull);
}

JNIEXPORT jboolean Java_com_kelvaro_hollopikku_ParseManager_isGemBoxAvailable(JNIEnv* env, jclass,
                                                                              jint box) {
    // False stands for an invalid box as well as for one that is not available; the assert reports
    // just the former.
    if (!ENGINE_ASSERT(preferences::isGemBox(box))) {
        return JNI_FALSE;
    }
    return runNative(env, [&] { return preferences::isGemBoxAvailable(box); });
}

JNIEXPORT void Java_com_kelvaro_hollopikku_ParseManager_setGemBoxAvailability(JNIEnv* env, jclass,
                                                                              jint box,
                                                                              jboolean available) {
    // The box is tested before anything is written, so an invalid number leaves the stored state
    // alone.
    if (!ENGINE_ASSERT(preferences::isGemBox(box))) {
        return;
    }
    runNative(env, [&] { preferences::setGemBoxAvailability(box, available); });
}

} // extern "C"
