// The natives through which Java reports friends' requests and gift codes.

#include "bridge/QOJniConverters.h"
#include "bridge/QOJniUtils.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "engine/core/Log.h"
#include "engine/files/KeyValueStore.h"
#include "services/Facebook.h"
#include "services/FacebookEvents.h"
#include "services/ParseEvents.h"
#include "utils/ThreadUtils.h"

#include <map>

using qo::JniToNativeConverter;
using qo::runNative;

namespace key = preferences::key;

namespace {

// Episodes count from 0: with five of them, 0 to 4 would pass.
bool isEpisodeIndex(int index) {
    return index >= 0 && index < Episode::Count;
}

/// The last episode has no gate.
bool isGateIndex(int index) {
    // With five episodes 0 to 3 would pass, and 4, the last, would be refused.
    return index >= 0 && index < Episode::Count - 1;
}

/// Counting reads and then writes, and several of Java's threads may do it at once.
void atomically(const std::function<void()>& work) {
    engine::KeyValueStore::instance().atomically(work);
}

// Turns the tag of a completed request into its event. The gate events carry the season as a
// BgmInfo value, so the three seasons share one event for help asked and one for help given. The
// caller sees to it that this runs on the game thread.
void raiseRequestEvent(const std::string& tag) {
    using namespace facebook::event;
    const auto& helpAsked = GameRequestDialogDidCompleteRequestHelpUnLockGate;
    const auto& helpGiven = GameRequestDialogDidCompleteAcceptHelpUnLockGate;

    // The spelling of the tags is part of the contract with the Java side.
    const std::map<std::string_view, std::function<void()>> events{
        {"invite_tumblechew", [] { GameRequestDialogDidCompleteInvite.dispatch(); }},
        {"ask_life_tumblechew", [] { GameRequestDialogDidCompleteAskLife.dispatch(); }},
        {"life_tumblechew", [] { GameRequestDialogDidCompleteSendLife.dispatch(); }},
        {"request_help_unlock_spring_gate_tumblechew",
         [&] { helpAsked.dispatch(BgmInfo::Spring); }},
        {"request_help_unlock_autumn_gate_tumblechew",
         [&] { helpAsked.dispatch(BgmInfo::Autumn); }},
        {"request_help_unlock_winter_gate_tumblechew",
         [&] { helpAsked.dispatch(BgmInfo::Winter); }},
        {"accept_help_unclock_spring_gate_tumblechew",
         [&] { helpGiven.dispatch(BgmInfo::Spring); }},
        {"accept_help_unclock_autumn_gate_tumblechew",
         [&] { helpGiven.dispatch(BgmInfo::Autumn); }},
        {"accept_help_unclock_WINTER_gate_tumblechew",
         [&] { helpGiven.dispatch(BgmInfo::Winter); }},
    };
    // The match is exact and case-sensitive; a tag outside the table raises no event.
    if (const auto event = events.find(tag); event != events.end()) {
        event->second();
    }
}

// Counts a friend's help for an episode the first time and ignores repeats: two reports from one
// friend and one from another add 2 in all.
void countHelpOnce(const Episode& episode, const std::string& friendId) {
    // The test, the flag and the count belong in one block; apart, two threads could both find the
    // flag unset and count the same friend twice.
    atomically([&] {
        if (!key::FriendAcceptHelpUnlockGate.get(episode, friendId)) {
            key::FriendAcceptHelpUnlockGate.set(true, episode, friendId);
            key::NumAcceptHelpUnlockGate.at(episode).add(1);
        }
    });
}

} // namespace

extern "C" {

JNIEXPORT jstring
Java_com_kelvaro_hollopikku_GetSetGameDataNative_getFriendsListPassLevel(JNIEnv* env, jclass) {
    // The player's last level is read on every call, so the list is made for the progress at that
    // moment.
    return runNative(env, [] {
        return qo::NativeToJniConverter::toString(
            facebook::friendsListPassLevel(preferences::getLastLevel()));
    });
}

JNIEXPORT void
Java_com_kelvaro_hollopikku_GetSetGameDataNative_increaseNumGaveLifeOfFriend(JNIEnv* env, jclass,
                                                                             jstring friendId) {
    if (ENGINE_ASSERT(friendId)) {
        runNative(env, [&] {
            // The friend's own counter is picked before the block, which then holds just the
            // addition.
            const auto hearts =
                key::ReceivedHeartCount.at(JniToNativeConverter::toString(friendId));
            atomically([&] { hearts.add(1); });
        });
    }
}

JNIEXPORT void
Java_com_kelvaro_hollopikku_GetSetGameDataNative_setAskForLifeCount(JNIEnv* env, jclass,
                                                                    jstring friendId) {
    if (ENGINE_ASSERT(friendId)) {
        // Writes a fixed 1 rather than adding, so a repeat changes nothing and no atomic block is
        // needed.
        runNative(env,
                  [&] { key::AskForLifeCount.set(1, JniToNativeConverter::toString(friendId)); });
    }
}

JNIEXPORT void Java_com_kelvaro_hollopikku_GetSetGameDataNative_setRequestHelpUnLockGate(
    JNIEnv* env, jclass, jint episodeIndex, jstring friendId) {
    if (ENGINE_ASSERT(isEpisodeIndex(episodeIndex) && friendId)) {
        runNative(env, [&] {
            // What is recorded here is help that a friend has given, in contrast to
            // setAskHelpUnLockGate, which notes that help was asked for.
            countHelpOnce(Episode::at(episodeIndex), JniToNativeConverter::toString(friendId));
        });
    }
}

JNIEXPORT void Java_com_kelvaro_hollopikku_GetSetGameDataNative_setAskHelpUnLockGate(
    JNIEnv* env, jclass, jint episodeIndex, jstring friendId) {
    // The narrower index check applies, because help can be asked only for an episode that has a
    // gate.
    if (ENGINE_ASSERT(isGateIndex(episodeIndex) && friendId)) {
        runNative(env, [&] {
            key::RequestHelpUnlockGate.set(true, Episode::at(episodeIndex),
                                           JniToNativeConverter::toString(friendId));
        });
    }
}

JNIEXPORT void
Java_com_kelvaro_hollopikku_GetSetGameDataNative_setNumAcceptHelpUnLockGate(JNIEnv* env, jclass,
                                                                            jint episodeIndex) {
    if (ENGINE_ASSERT(isEpisodeIndex(episodeIndex))) {
        runNative(env, [&] {
            // Adds one on every call: without a friend's id there is no flag to tell repeats
            // apart, unlike in countHelpOnce.
            atomically([&] { key::NumAcceptHelpUnlockGate.at(Episode::at(episodeIndex)).add(1); });
        });
    }
}

JNIEXPORT void
Java_com_kelvaro_hollopikku_GetSetGameDataNative_FacebookRequestCompleteCallbackNative(
    JNIEnv* env, jclass, jstring tag) {
    if (ENGINE_ASSERT(tag)) {
        runNative(env, [&] {
            // The tag is copied into a native string here, before the task is handed over: a
            // jstring argument is valid only during this call and on this thread, while the task
            // may run in a later frame.
            ThreadUtils::getInstance()->runOnGameThread(
                [text = JniToNativeConverter::toString(tag)] { raiseRequestEvent(text); });
        });
    }
}

JNIEXPORT void
Java_com_kelvaro_hollopikku_GetSetGameDataNative_checkRewardAfterReferCallback(JNIEnv* env, jclass,
                                                                               jint value) {
    runNative(env, [&] {
        // The number is captured by copy, since this call may have returned by the time the task
        // runs.
        ThreadUtils::getInstance()->runOnGameThread(
            [value] { parse::event::checkRewardAfterReferCallback.dispatch(value); });
    });
}

JNIEXPORT void Java_com_kelvaro_hollopikku_GetSetGameDataNative_setGiftCodeRefer(JNIEnv* env,
                                                                                 jclass,
                                                                                 jstring code) {
    if (ENGINE_ASSERT(code)) {
        // A single write with nothing read first, so it goes without atomically.
        runNative(env, [&] { key::GiftCodeRefer.set(JniToNativeConverter::toString(code)); });
    }
}

} // extern "C"
