/*
 * Lets Java read and write persistent values through handles. At start-up `initialize` publishes a
 * Java object that carries the address of the value and then registers that address. Later calls
 * from Java look the handle up in the manager before using it. Reads run at once on the calling
 * thread, while writes are posted to the engine thread, so a read straight after a write may still
 * return the old value.
 */
#include "data/QOJniDataInfo.h"

#include "bridge/QOJniUtils.h"
#include "support/QOLog.h"

namespace qo::detail {
namespace {

jobject get(jlong handle, jobjectArray arguments) {
    const JniDataInfoBase* mirror = JniDataInfoManager::getInstance().find(handle);
    return ENGINE_ASSERT(mirror) ? mirror->jniGet(arguments) : nullptr;
}

void set(jlong handle, jobjectArray arguments) {
    logDebug(__PRETTY_FUNCTION__, " begin.");
    const JniDataInfoBase* mirror = JniDataInfoManager::getInstance().find(handle);
    if (ENGINE_ASSERT(mirror)) {
        mirror->jniSet(arguments);
    }
    logDebug(__PRETTY_FUNCTION__, " end.");
}

} // namespace

void JniDataInfoBase::initialize(const std::string& className) const {
    initialize(className, getMirroredKey());
}

void JniDataInfoBase::initialize(const std::string& className, const std::string& fieldName) const {
    internalInitialize(className, fieldName);
    JniDataInfoManager::getInstance().add(this);
}

// The class name counts the value as well as its keys: no key arguments give `DataInfo1`, two give
// `DataInfo3`. The handle is the address of this base, the same pointer type that `find` compares.
void JniDataInfoBase::internalInitialize(const std::string& className,
                                         const std::string& fieldName) const {
    publishMirror(toString("com/qo/library/DataInfo", 1 + keyArgumentCount_), this, className,
                  fieldName);
}

// With one key argument, an array of one gives a surplus of 0, and an empty one gives -1 and so
// null. Elements beyond the expected ones are not read.
jobject JniDataInfoBase::jniGet(jobjectArray arguments) const {
    const int surplus = countArguments(arguments) - keyArgumentCount_;
    ENGINE_ASSERT(surplus == 0);
    return surplus >= 0 ? internalGetter(arguments) : nullptr;
}

void JniDataInfoBase::jniSet(jobjectArray arguments) const {
    if (keyArgumentCount_ > 0) {
        logDebug(__PRETTY_FUNCTION__, " multi-args begin.");
    }
    // The value takes index 0, so one key argument needs two elements. A null array counts as -1
    // and writes nothing.
    const int surplus = countArguments(arguments) - (1 + keyArgumentCount_);
    ENGINE_ASSERT(surplus == 0);
    if (surplus >= 0) {
        internalSetter(arguments);
    }
    if (keyArgumentCount_ > 0) {
        logDebug(__PRETTY_FUNCTION__, " multi-args end.");
    }
}

void JniDataInfoBase::trace(const char* operation, const std::string& value) const {
    logDebug("JniDataInfo::", operation, ": key = ", getMirroredKey(), " value = ", value);
}

// The VM finds this function by its name, which must match the Java package, class and method.
extern "C" JNIEXPORT jobject JNICALL Java_com_qo_library_DataInfo_get(JNIEnv* env, jobject /*self*/,
                                                                      jlong handle,
                                                                      jobjectArray arguments) {
    logDebug("jobject Java_com_qo_library_DataInfo_get(JNIEnv *, jobject, jlong, jobjectArray)");
    return runNative(env, [&] { return get(handle, arguments); });
}

extern "C" JNIEXPORT void JNICALL Java_com_qo_library_DataInfo_set(JNIEnv* env, jobject /*self*/,
                                                                   jlong handle,
                                                                   jobjectArray arguments) {
    logDebug("void Java_com_qo_library_DataInfo_set(JNIEnv *, jobject, jlong, jobjectArray)");
    runNative(env, [&] {
        // The handle is captured by value because this frame is gone when the work runs. The work
        // must use `kept`: the local reference `arguments` ends with this native call.
        postToEngineThread(arguments, [handle](jobjectArray kept) { set(handle, kept); });
    });
}

} // namespace qo::detail
