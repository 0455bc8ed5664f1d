#include "bridge/QOJniMirror.h"

#include "bridge/QOJniObject.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

namespace qo::detail {
namespace {

template <class T = jobject>
JniLocalRef<T> elementAt(jobjectArray arguments, std::size_t index) {
    JNIEnv* env = JniUtils::getJNIEnvAttach();
    JniLocalRef<T> element(env->GetObjectArrayElement(arguments, static_cast<jsize>(index)));
    JniUtils::checkException();
    return element;
}

} // namespace

jobject box(bool value) {
    return NativeToJniConverter::toObject(value);
}

jobject box(int value) {
    return NativeToJniConverter::toObject(value);
}

jobject box(const std::string& value) {
    return NativeToJniConverter::toString(value);
}

template <>
bool unbox<bool>(jobjectArray arguments, std::size_t index) {
    return JniToNativeConverter::toUInt8(elementAt(arguments, index).get()) != 0;
}

template <>
int unbox<int>(jobjectArray arguments, std::size_t index) {
    return JniToNativeConverter::toInt32(elementAt(arguments, index).get());
}

template <>
std::string unbox<std::string>(jobjectArray arguments, std::size_t index) {
    return JniToNativeConverter::toString(elementAt<jstring>(arguments, index).get());
}

int countArguments(jobjectArray arguments) {
    return arguments ? JniUtils::getJNIEnvAttach()->GetArrayLength(arguments) : -1;
}

void postToEngineThread(jobjectArray arguments, std::function<void(jobjectArray)> work) {
    engine::Director::instance().scheduler().post(
        [array = JniObject::keep(arguments), work = std::move(work)] {
            work(static_cast<jobjectArray>(array->getInstance()));
        });
}

void publishMirror(const std::string& mirrorClass, const void* handle, const std::string& className,
                   const std::string& fieldName) {
    const auto mirror = JniObject::create(mirrorClass, handle);
    setStaticField(className, fieldName, ("L" + mirrorClass + ";").c_str(), mirror->getInstance());
}

} // namespace qo::detail
