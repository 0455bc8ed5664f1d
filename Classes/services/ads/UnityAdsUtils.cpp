/*
 * Carries a video request to Java and its result back. Java registers its object through
 * setInstance, and showAds is called on that object. The result enters through onResult, is posted
 * to the engine thread and reaches the requester by way of the base class's stored callback.
 */
#include "services/ads/UnityAdsUtils.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "services/JavaInstance.h"

namespace {

JavaInstance& javaManager() {
    static auto* const instance = new JavaInstance;
    return *instance;
}

void deliverResult(bool watched) {
    // getInstance also guarantees that initialize has filled resultCallback_, which would throw if
    // called empty.
    const AdsUtils* network = AdsUtils::getInstance<AdsUtils::AdsType::UnityAds>();
    static_cast<const UnityAdsUtils*>(network)->getResultCallback()(watched);
}

} // namespace

void UnityAdsUtils::initialize() {
    resultCallback_ = [this](bool watched) { onResultCallback(watched); };
}

bool UnityAdsUtils::internalShowAds() const {
    return javaManager().call<bool>("showAds");
}

extern "C" {

JNIEXPORT void Java_com_kelvaro_hollopikku_UnityAdsManager_setInstance(JNIEnv* env, jobject self) {
    qo::runNative(env, [self] { javaManager().set(self); });
}

JNIEXPORT void Java_com_kelvaro_hollopikku_UnityAdsManager_onResult(JNIEnv* env, jobject,
                                                                    jboolean success) {
    qo::runNative(env, [success] {
        engine::Director::instance().scheduler().post([success] { deliverResult(success); });
    });
}

} // extern "C"
