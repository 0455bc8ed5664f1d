/*
 * Binds native events to objects on the Java side and brings Java's calls back to the engine
 * thread. Initialising an event publishes its mirror and then registers it with the manager. A
 * later native call posts its handle and arguments to the engine thread, where the handle is
 * looked up and the argument count checked before the event is dispatched.
 */
#include "data/QOJniEventInfo.h"

#include "bridge/QOJniUtils.h"
#include "support/QOLog.h"

namespace qo::detail {
namespace {

void dispatch(jlong handle, jobjectArray arguments) {
    const JniEventInfoBase* mirror = JniEventInfoManager::getInstance().find(handle);
    if (ENGINE_ASSERT(mirror)) {
        mirror->jniDispatch(arguments);
    }
}

} // namespace

void JniEventInfoBase::initialize(const std::string& className) const {
    initialize(className, getMirroredKey());
}

void JniEventInfoBase::initialize(const std::string& className,
                                  const std::string& fieldName) const {
    internalInitialize(className, fieldName);
    JniEventInfoManager::getInstance().add(this);
}

void JniEventInfoBase::internalInitialize(const std::string& className,
                                          const std::string& fieldName) const {
    publishMirror(toString("com/qo/library/EventInfo", argumentCount_), this, className, fieldName);
}

void JniEventInfoBase::jniDispatch(jobjectArray arguments) const {
    logDebug("JniEventInfo::dispatch ", getMirroredKey());
    // One argument for a two-argument event gives -1, and nothing is dispatched, since unboxing
    // would read past the array. Three give 1: the assertion fails, but the event is still
    // dispatched with the first two.
    const int surplus = countArguments(arguments) - argumentCount_;
    ENGINE_ASSERT(surplus == 0);
    if (surplus >= 0) {
        internalDispatch(arguments);
    }
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_library_EventInfo_dispatch(JNIEnv* env,
                                                                         jobject /*self*/,
                                                                         jlong handle,
                                                                         jobjectArray arguments) {
    logDebug("void Java_com_qo_library_EventInfo_dispatch(JNIEnv *, jobject, jlong, jobjectArray)");
    runNative(env, [&] {
        // The task uses the array it is handed, because a JNI local reference such as `arguments`
        // is valid only during this call and on its thread.
        postToEngineThread(arguments, [handle](jobjectArray kept) { dispatch(handle, kept); });
    });
}

} // namespace qo::detail
