/*
 * Creates Java objects and calls their functions through JNI. `withJava` opens a `JavaScope` for
 * each piece of work, which attaches the thread if needed and frees the local references at the
 * end. Inside it, `signatureOf` and the `convert` overloads turn parameters into a signature and
 * argument values, while `checked` turns a Java exception into a C++ one for `withJava` to log.
 * `setJavaVm` has to come first: without a VM each scope fails, and a new object stays empty.
 */
#include "plugins/JavaObject.h"

#include "engine/core/Log.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace plugins {

namespace {

constexpr const char* LogTag = "plugins";

/// By the index of the alternative in `Parameter`.
constexpr std::array ParameterTypes{"Z", "I", "F", "Ljava/lang/String;", "Ljava/util/Map;"};

JavaVM* javaVm = nullptr;

/// The calling thread's access to Java for one call, which frees every local reference afterwards.
/// A Java exception becomes a `std::runtime_error`.
class JavaScope {
public:
    // No destructor runs for a constructor that throws, so both throws come before the local frame
    // is pushed, when there is nothing to undo.
    JavaScope() {
        constexpr jint LocalReferences = 32;
        if (!javaVm) {
            throw std::runtime_error("there is no Java VM");
        }
        auto** slot = reinterpret_cast<void**>(&env_);
        // `GetEnv` fails on a thread that the VM does not know. Only then does the scope attach it
        // and take on the detaching; a thread that was attached before stays so.
        if (javaVm->GetEnv(slot, JNI_VERSION_1_6) != JNI_OK) {
            attached_ = javaVm->AttachCurrentThread(slot, nullptr) == JNI_OK;
            if (!attached_) {
                throw std::runtime_error("cannot attach the thread");
            }
        }
        env_->PushLocalFrame(LocalReferences);
    }

    ~JavaScope() {
        // The frame is popped first, because `env_` is no longer usable once the thread is
        // detached.
        env_->PopLocalFrame(nullptr);
        if (attached_) {
            javaVm->DetachCurrentThread();
        }
    }

    JavaScope(const JavaScope&) = delete;
    JavaScope& operator=(const JavaScope&) = delete;

    JNIEnv* operator->() const { return env_; }

    // The argument is evaluated before the body, so the check follows the JNI call whose result is
    // passed in. Wrap each call that may throw, since many JNI functions must not be called while
    // an exception is pending.
    template <class T>
    T checked(T result) const {
        if (env_->ExceptionCheck()) {
            throw std::runtime_error(takeException());
        }
        return result;
    }

    template <class... Args>
    jobject construct(const char* className, const char* signature, Args... arguments) const {
        jclass type = checked(env_->FindClass(className));
        jmethodID constructor = checked(env_->GetMethodID(type, "<init>", signature));
        return checked(env_->NewObject(type, constructor, arguments...));
    }

    jmethodID findMethod(jobject object, const char* name, const char* signature) const {
        return checked(env_->GetMethodID(env_->GetObjectClass(object), name, signature));
    }

    jvalue convert(bool value) const { return {.z = value}; }
    jvalue convert(int value) const { return {.i = value}; }
    jvalue convert(float value) const { return {.f = value}; }

    /// Through bytes, because JNI's own conversion does not take standard UTF-8.
    jvalue convert(const std::string& text) const {
        const auto length = static_cast<jsize>(text.size());
        jbyteArray bytes = checked(env_->NewByteArray(length));
        env_->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
        // This is the constructor `String(byte[], String)`. The charset's name is plain ASCII,
        // which JNI's own encoding leaves unchanged.
        return {.l = construct("java/lang/String", "([BLjava/lang/String;)V", bytes,
                               env_->NewStringUTF("UTF-8"))};
    }

    jvalue convert(const StringMap& entries) const {
        // A text leaves four local references (bytes, charset name, class and string), so an entry
        // leaves eight, plus what `put` returns, all held until the frame is popped. A map of
        // three entries asks for 16 * 4 = 64.
        constexpr jint ReferencesPerEntry = 16;
        jobject map = construct("java/util/TreeMap", "()V");
        jmethodID put =
            findMethod(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        env_->EnsureLocalCapacity(ReferencesPerEntry * static_cast<jint>(entries.size() + 1));
        for (const auto& [key, value] : entries) {
            checked(env_->CallObjectMethod(map, put, convert(key).l, convert(value).l));
        }
        return {.l = map};
    }

private:
    std::string takeException() const {
        jthrowable exception = env_->ExceptionOccurred();
        // Must precede the lookup and the call of `toString`, which JNI does not allow with an
        // exception pending.
        env_->ExceptionClear();
        jmethodID toString = findMethod(exception, "toString", "()Ljava/lang/String;");
        auto* description =
            static_cast<jstring>(checked(env_->CallObjectMethod(exception, toString)));
        const char* characters = env_->GetStringUTFChars(description, nullptr);
        std::string text = characters;
        env_->ReleaseStringUTFChars(description, characters);
        return text;
    }

    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// The Java function must declare exactly these types in this order, or it is not found. A map and
// an int with the result 'V', as in `showAds`, give "(Ljava/util/Map;I)V".
std::string signatureOf(Parameters parameters, char resultType) {
    std::string signature = "(";
    for (const Parameter& parameter : parameters) {
        signature += ParameterTypes[parameter.index()];
    }
    return signature + ')' + resultType;
}

/// Runs `work` with access to Java, and logs its failure.
template <class Work>
void withJava(const std::string& subject, const Work& work) {
    try {
        // The temporary scope lasts until `work` returns or throws, so its references and
        // attachment are gone before the failure is logged.
        work(JavaScope());
    } catch (const std::runtime_error& failure) {
        engine::log::error(LogTag, subject + ": " + failure.what());
    }
}

} // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

JavaObject::JavaObject(std::string className) : className_(std::move(className)) {
    withJava(className_, [this](const JavaScope& java) {
        // A local reference would end with this scope; the global one keeps the instance alive
        // between calls and is valid on every thread.
        instance_ = java->NewGlobalRef(java.construct(className_.c_str(), "()V"));
    });
}

JavaObject::~JavaObject() {
    if (instance_) {
        withJava(className_, [this](const JavaScope& java) { java->DeleteGlobalRef(instance_); });
    }
}

jvalue JavaObject::invoke(const char* function, Parameters parameters, char resultType) const {
    // `j` is 64 bits wide, so this clears the whole union, and each `call` reads zero after a
    // failure.
    jvalue result{.j = 0};
    if (isEmpty()) {
        return result;
    }
    withJava(className_ + '.' + function, [&](const JavaScope& java) {
        jmethodID method =
            java.findMethod(instance_, function, signatureOf(parameters, resultType).c_str());
        std::vector<jvalue> arguments;
        for (const Parameter& parameter : parameters) {
            arguments.push_back(
                std::visit([&](const auto& value) { return java.convert(value); }, parameter));
        }

        jvalue answer{.j = 0};
        // The same letter ends the signature and picks the JNI call, which must agree. A further
        // result type needs a case here and its own `call` specialization.
        switch (resultType) {
        case 'Z':
            answer.z = java->CallBooleanMethodA(instance_, method, arguments.data());
            break;
        case 'I':
            answer.i = java->CallIntMethodA(instance_, method, arguments.data());
            break;
        case 'D':
            answer.d = java->CallDoubleMethodA(instance_, method, arguments.data());
            break;
        default:
            java->CallVoidMethodA(instance_, method, arguments.data());
        }
        // Assigned only after the check: if the function threw, `checked` throws first and
        // `result` keeps its zeros.
        result = java.checked(answer);
    });
    return result;
}

template <>
void JavaObject::call<void>(const char* function, Parameters parameters) const {
    invoke(function, parameters, 'V');
}

template <>
bool JavaObject::call<bool>(const char* function, Parameters parameters) const {
    return invoke(function, parameters, 'Z').z;
}

template <>
int JavaObject::call<int>(const char* function, Parameters parameters) const {
    return invoke(function, parameters, 'I').i;
}

template <>
double JavaObject::call<double>(const char* function, Parameters parameters) const {
    return invoke(function, parameters, 'D').d;
}

} // namespace plugins
