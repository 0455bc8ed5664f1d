#include "bridge/QOJniCall.h"

#include "support/QOLog.h"

namespace qo {
namespace {

/// The environment's two functions that call a method with this result: static, then instance.
template <class Result>
constexpr auto CallKind = std::pair(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
template <>
constexpr auto CallKind<bool> = std::pair(&JNIEnv::CallStaticBooleanMethodA,
                                          &JNIEnv::CallBooleanMethodA);
template <>
constexpr auto CallKind<int> = std::pair(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA);
template <>
constexpr auto CallKind<float> = std::pair(&JNIEnv::CallStaticFloatMethodA,
                                           &JNIEnv::CallFloatMethodA);
template <>
constexpr auto CallKind<double> = std::pair(&JNIEnv::CallStaticDoubleMethodA,
                                            &JNIEnv::CallDoubleMethodA);
template <>
constexpr auto CallKind<std::string> = std::pair(&JNIEnv::CallStaticObjectMethodA,
                                                 &JNIEnv::CallObjectMethodA);

template <class Result, class Function, class Target>
Result invoke(Function function, Target target, jmethodID method, const jvalue* arguments) {
    JNIEnv* env = JniUtils::getJNIEnvAttach();
    if constexpr (std::is_void_v<Result>) {
        (env->*function)(target, method, arguments);
        JniUtils::checkException();
    } else if constexpr (std::is_same_v<Result, std::string>) {
        const JniLocalRef<jstring> text((env->*function)(target, method, arguments));
        JniUtils::checkException();
        return JniToNativeConverter::toString(text.get());
    } else {
        const auto result = (env->*function)(target, method, arguments);
        JniUtils::checkException();
        return static_cast<Result>(result);
    }
}

} // namespace

template <class Result>
Result JniCaller<Result>::callStatic(const std::string& className, const std::string& methodName,
                                     const char* signature, const jvalue* arguments) {
    logDebug("callStatic: className = ", className, " methodName = ", methodName);
    const auto method = JniUtils::getStaticMethodInfo(className, methodName, signature);
    return invoke<Result>(CallKind<Result>.first, method->getClass(), method->getMethodId(),
                          arguments);
}

template <class Result>
Result JniCaller<Result>::call(jobject instance, const std::string& methodName,
                               const char* signature, const jvalue* arguments) {
    logDebug("call: methodName = ", methodName);
    const auto method = JniUtils::getMethodInfo(instance, methodName, signature);
    return invoke<Result>(CallKind<Result>.second, instance, method->getMethodId(), arguments);
}

template struct JniCaller<void>;
template struct JniCaller<bool>;
template struct JniCaller<int>;
template struct JniCaller<float>;
template struct JniCaller<double>;
template struct JniCaller<std::string>;

JniLocalRef<> detail::newObject(const std::string& className, const char* signature,
                                const jvalue* arguments) {
    const auto constructor = JniUtils::getConstructorInfo(className, signature);
    JniLocalRef object(JniUtils::getJNIEnvAttach()->NewObjectA(
        constructor->getClass(), constructor->getMethodId(), arguments));
    JniUtils::checkException();
    return object;
}

} // namespace qo
