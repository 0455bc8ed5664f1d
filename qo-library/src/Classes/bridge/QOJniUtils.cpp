/*
 * Gives each thread its JNI environment and turns failed Java lookups into C++ exceptions. Lookups
 * get the environment through `getJNIEnvAttach`, which attaches the thread if need be; the
 * clean-up of local references uses `findJniEnv`, which does not. The member lookups first obtain
 * a class, from a name or an instance, and then share `findMember`, which bundles the class
 * reference with the ID. `init` must come first, because attaching needs the stored VM.
 */
#include "bridge/QOJniUtils.h"

#include "bridge/QOJniConverters.h"
#include "support/QOLog.h"
#include "support/QOToString.h"

#include <atomic>

namespace qo {
namespace {

std::atomic<JavaVM*> javaVM = nullptr;
// Consulted only while no VM is stored; after `init`, `findJniEnv` asks the VM instead.
thread_local JNIEnv* threadEnv = nullptr;

/// Detaches, when it ends, a thread that the bridge attached.
struct Attachment {
    ~Attachment() { javaVM.load()->DetachCurrentThread(); }
};

JNIEnv* attachThread() {
    JavaVM* vm = javaVM;
    void* env = nullptr;
    if (vm == nullptr || vm->AttachCurrentThread(&env, nullptr) < 0) {
        throw JniException("Could not attach the JNI environment to the current thread.");
    }
    // Constructed only after a successful attach, so its destructor detaches just the threads that
    // came through here. Threads that Java started already have an environment and never reach
    // this function.
    thread_local const Attachment attachment;
    return static_cast<JNIEnv*>(env);
}

/// Empty when the exception has no message, or fails to give it.
std::string getMessage(JNIEnv* env, jthrowable thrown) {
    const auto method = JniUtils::getMethodInfo(thrown, "getMessage", "()Ljava/lang/String;");
    const JniLocalRef<jstring> message(env->CallObjectMethod(thrown, method->getMethodId()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return JniToNativeConverter::toString(message.get());
}

// The class is the object's runtime class, so lookups through it also find inherited members. Null
// is refused here because `GetObjectClass` does not accept it.
JniLocalRef<jclass> getInstanceClass(jobject instance) {
    if (instance == nullptr) {
        throw JniException("Could not find instance class.");
    }
    return JniLocalRef<jclass>(JniUtils::getJNIEnvAttach()->GetObjectClass(instance));
}

/// Looks a member up with one of the environment's four lookup functions. `description` names the
/// member in the failure's message.
template <class Info, class Lookup, class... Pieces>
std::shared_ptr<Info> findMember(JniLocalRef<jclass> type, Lookup lookup, const std::string& name,
                                 const char* signature, const Pieces&... description) {
    const auto id = (JniUtils::getJNIEnvAttach()->*lookup)(type.get(), name.c_str(), signature);
    // A failed lookup normally leaves a Java error pending, which is thrown from here with Java's
    // own message. The test for null below covers a lookup that fails without one.
    JniUtils::checkException();
    if (id == nullptr) {
        throw JniException(toString("Could not find the ", description..., " class using the '",
                                    signature, "' signature."));
    }
    // The class reference moves into the result only after the lookup has used it. Callers need it
    // for static access and for making objects.
    return std::make_shared<Info>(std::move(type), id);
}

} // namespace

// Logs on construction, so a failure leaves a trace even if a caller swallows the exception. The
// text is read from `message_` because the parameter has been moved from.
JniException::JniException(std::string message) : message_(std::move(message)) {
    logError("JNI Exception: ", message_);
}

// Does not attach a detached thread: local references belong to an attached thread and end with
// its attachment, and a failed attach would throw out of a `noexcept` function.
void detail::deleteLocalRef(jobject reference) noexcept {
    if (reference == nullptr) {
        return;
    }
    if (JNIEnv* env = JniUtils::findJniEnv()) {
        env->DeleteLocalRef(reference);
    }
}

void detail::reportNativeFailure(const std::exception& failure) {
    logError("A call from Java was abandoned: ", failure.what());
}

void JniUtils::init(JavaVM* vm, JNIEnv* env) {
    javaVM = vm;
    setJniEnv(env);
}

void JniUtils::setJniEnv(JNIEnv* env) {
    threadEnv = env;
}

JNIEnv* JniUtils::findJniEnv() noexcept {
    // The VM knows best: a remembered environment is stale once its thread has been detached.
    if (JavaVM* vm = javaVM) {
        void* env = nullptr;
        // `GetEnv` reports a thread that is not attached with an error code, which becomes null
        // here.
        return vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
    }
    return threadEnv;
}

JNIEnv* JniUtils::getJNIEnvAttach() {
    JNIEnv* env = findJniEnv();
    return env != nullptr ? env : attachThread();
}

void JniUtils::checkException() {
    JNIEnv* env = getJNIEnvAttach();
    if (!env->ExceptionCheck()) {
        return;
    }
    // The order matters: the reference must be taken before clearing, which would lose the
    // exception, and clearing must come before `getMessage`, because JNI forbids ordinary calls
    // while an exception is pending.
    const JniLocalRef<jthrowable> thrown(env->ExceptionOccurred());
    env->ExceptionDescribe();
    env->ExceptionClear();
    throw JniException(getMessage(env, thrown.get()));
}

// On a thread attached from native code there is no calling Java method, so `FindClass` searches
// with the system class loader.
JniLocalRef<jclass> JniUtils::findClass(const std::string& className) {
    JniLocalRef<jclass> type(getJNIEnvAttach()->FindClass(className.c_str()));
    checkException();
    if (type.get() == nullptr) {
        throw JniException("Could not find the given class: " + className);
    }
    return type;
}

std::shared_ptr<JniMethodInfo> JniUtils::getStaticMethodInfo(const std::string& className,
                                                             const std::string& methodName,
                                                             const char* signature) {
    return findMember<JniMethodInfo>(findClass(className), &JNIEnv::GetStaticMethodID, methodName,
                                     signature, "given '", methodName,
                                     "' static method in the given '", className, "'");
}

std::shared_ptr<JniFieldInfo> JniUtils::getStaticFieldInfo(const std::string& className,
                                                           const std::string& fieldName,
                                                           const char* signature) {
    return findMember<JniFieldInfo>(findClass(className), &JNIEnv::GetStaticFieldID, fieldName,
                                    signature, "given '", fieldName,
                                    "' static field in the given '", className, "'");
}

// JNI knows constructors by the name `<init>` and a void result, so `signature` must end in "V".
std::shared_ptr<JniMethodInfo> JniUtils::getConstructorInfo(const std::string& className,
                                                            const char* signature) {
    return findMember<JniMethodInfo>(findClass(className), &JNIEnv::GetMethodID, "<init>",
                                     signature, "constructor method in the given '", className,
                                     "'");
}

std::shared_ptr<JniMethodInfo>
JniUtils::getMethodInfo(jobject instance, const std::string& methodName, const char* signature) {
    return findMember<JniMethodInfo>(getInstanceClass(instance), &JNIEnv::GetMethodID, methodName,
                                     signature, "given '", methodName, "' method in instance");
}

std::shared_ptr<JniFieldInfo> JniUtils::getFieldInfo(jobject instance, const std::string& fieldName,
                                                     const char* signature) {
    return findMember<JniFieldInfo>(getInstanceClass(instance), &JNIEnv::GetFieldID, fieldName,
                                    signature, "given '", fieldName, "' field in instance");
}

// `signature` must be the field's declared type, not the class of `value`; a mismatch makes the
// lookup throw before anything is stored.
void setStaticField(const std::string& className, const std::string& fieldName,
                    const char* signature, jobject value) {
    logDebug("setStaticField: className = ", className, " fieldName = ", fieldName);
    const auto field = JniUtils::getStaticFieldInfo(className, fieldName, signature);
    JniUtils::getJNIEnvAttach()->SetStaticObjectField(field->getClass(), field->getFieldId(),
                                                      value);
}

} // namespace qo
