#pragma once

#include "bridge/QOJniException.h"
#include "bridge/QOJniLocalRef.h"

#include <jni.h>

#include <memory>
#include <string>
#include <type_traits>

namespace qo {

/// A method or constructor, with the local reference to its class.
class JniMethodInfo {
public:
    JniMethodInfo(JniLocalRef<jclass> type, jmethodID id) : class_(std::move(type)), id_(id) {}

    jclass getClass() const { return class_.get(); }
    jmethodID getMethodId() const { return id_; }

private:
    JniLocalRef<jclass> class_;
    jmethodID id_;
};

/// A field, with the local reference to its class.
class JniFieldInfo {
public:
    JniFieldInfo(JniLocalRef<jclass> type, jfieldID id) : class_(std::move(type)), id_(id) {}

    jclass getClass() const { return class_.get(); }
    jfieldID getFieldId() const { return id_; }

private:
    JniLocalRef<jclass> class_;
    jfieldID id_;
};

/// The Java VM, the JNI environment of each thread, and lookups. Class names use slashes. Whatever
/// fails throws `JniException` and leaves no Java exception pending.
class JniUtils {
public:
    JniUtils() = delete;

    /// Called once, before anything else of the bridge, on the thread that `env` belongs to.
    static void init(JavaVM* vm, JNIEnv* env);

    /// Makes `env` the environment of the calling thread.
    static void setJniEnv(JNIEnv* env);

    /// The calling thread's environment. A thread that Java does not know yet is attached, and
    /// detached again when it ends.
    static JNIEnv* getJNIEnvAttach();

    /// The calling thread's environment, or null when it is not attached or the VM has gone.
    static JNIEnv* findJniEnv() noexcept;

    /// Throws a pending Java exception as a `JniException` with the same message.
    static void checkException();

    static JniLocalRef<jclass> findClass(const std::string& className);

    static std::shared_ptr<JniMethodInfo> getStaticMethodInfo(const std::string& className,
                                                              const std::string& methodName,
                                                              const char* signature);
    static std::shared_ptr<JniFieldInfo> getStaticFieldInfo(const std::string& className,
                                                            const std::string& fieldName,
                                                            const char* signature);
    static std::shared_ptr<JniMethodInfo> getConstructorInfo(const std::string& className,
                                                             const char* signature);
    static std::shared_ptr<JniMethodInfo>
    getMethodInfo(jobject instance, const std::string& methodName, const char* signature);
    static std::shared_ptr<JniFieldInfo>
    getFieldInfo(jobject instance, const std::string& fieldName, const char* signature);
};

/// Stores `value` in a static object field whose type is `signature`.
void setStaticField(const std::string& className, const std::string& fieldName,
                    const char* signature, jobject value);

namespace detail {
void reportNativeFailure(const std::exception& failure);
} // namespace detail

/// The edge of a native function: runs `body` and lets no exception through to Java's frames.
/// A failure is logged and answered with zero, false or null.
template <class Body>
std::invoke_result_t<Body> runNative(JNIEnv* env, Body&& body) noexcept {
    JniUtils::setJniEnv(env);
    try {
        return body();
    } catch (const std::exception& failure) {
        detail::reportNativeFailure(failure);
        return std::invoke_result_t<Body>();
    }
}

} // namespace qo
