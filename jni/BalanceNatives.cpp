// The natives of the Java classes Item and Utils.

#include "JniItem.h"
#include "bridge/QOJniConverters.h"
#include "bridge/QOJniUtils.h"
#include "components/store/StoreItems.h"
#include "components/store/StoreManager.h"
#include "engine/core/Log.h"
#include "utils/ThreadUtils.h"

using qo::JniToNativeConverter;
using qo::runNative;
using store::StoreManager;

namespace {

// Used in asserts whose result is dropped, so a call from another thread is reported and still
// goes through.
bool isOnGameThread() {
    return ThreadUtils::getInstance()->isCurrentThreadGameThread();
}

} // namespace

extern "C" {

// The handle is the number that JniItem::init gave the Java object; one that matches no item is
// reported and reads as 0.
JNIEXPORT jint Java_com_kelvaro_hollopikku_Item_get(JNIEnv* env, jobject, jlong handle) {
    return runNative(env, [&] { return JniItem::getInstance().get(handle); });
}

JNIEXPORT void Java_com_kelvaro_hollopikku_Item_set(JNIEnv* env, jobject, jlong handle,
                                                    jint balance) {
    runNative(env, [&] { JniItem::getInstance().set(handle, balance); });
}

JNIEXPORT jboolean Java_com_kelvaro_hollopikku_Utils_hasUnlimitedLives(JNIEnv* env, jclass) {
    ENGINE_ASSERT(isOnGameThread());
    // Any value but zero means that lives are unlimited.
    return runNative(env, [] { return ItemPack::UnlimitedLives.get() != 0; });
}

JNIEXPORT jint Java_com_kelvaro_hollopikku_Utils_getItemBalance(JNIEnv* env, jclass,
                                                                jstring itemId) {
    ENGINE_ASSERT(isOnGameThread());
    // Tested before the lambda, which converts the string and so needs one. A null id is reported
    // and reads as a balance of 0.
    if (!ENGINE_ASSERT(itemId)) {
        return 0;
    }
    return runNative(env, [&] {
        return StoreManager::getInstance()->getItemBalance(JniToNativeConverter::toString(itemId));
    });
}

JNIEXPORT void Java_com_kelvaro_hollopikku_Utils_addItemBalance(JNIEnv* env, jclass, jstring itemId,
                                                                jint amount) {
    ENGINE_ASSERT(isOnGameThread());
    // A null id is reported and leaves the balances as they are.
    if (!ENGINE_ASSERT(itemId)) {
        return;
    }
    runNative(env, [&] {
        StoreManager::getInstance()->addItemBalance(JniToNativeConverter::toString(itemId), amount);
    });
}

} // extern "C"
