/*
 * Embeds one Java VM in the test process and offers helpers that call static Java methods and
 * count JNI references. Whatever needs the VM goes through machine, which starts it on the first
 * call, so leaveJniUnchecked has an effect only before that. Calls into Java run in a local
 * reference frame, and a Java exception becomes a C++ one.
 */
#include "support/Java.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "support/Sandbox.h"

#include <jvmti.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace support::java {
namespace {

// Both pointers belong together: the environment is valid only on the thread that created the VM.
struct Machine {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
};

/// Everything that the VM prints comes through here.
jint print(FILE* stream, const char* pattern, va_list arguments) {
    std::array<char, 4096> buffer{};
    const int length = std::vsnprintf(buffer.data(), buffer.size(), pattern, arguments);
    const std::string_view text = buffer.data();
    // The checks of -Xcheck:jni report their findings as printed text, so the start of the text is
    // what tells them from ordinary output.
    if (text.starts_with("WARNING")) {
        engine::log::error("JNI check", text);
    } else {
        std::fputs(buffer.data(), stream);
        std::fflush(stream);
    }
    // The VM expects the result of vfprintf, which is the full length even where the buffer cut
    // the text short.
    return length;
}

// Read once, while the options are put together.
bool checksJni = true;

Machine start() {
    // The options below point into these strings, so the list must neither change nor go away
    // before the VM has been created.
    std::vector<std::string> texts{
        "-Djava.class.path=" + (buildFolder() / "hollopikku.jar").string() + ":" +
            (buildFolder() / "test-classes.jar").string(),
        "-Djava.library.path=" + buildFolder().string(),
        "-Dhollopikku.data=" + engine::FileSystem::instance().writableFolder(),
        checksJni ? "-Xcheck:jni" : "-XX:-CheckJNICalls",
        "-Xrs",
        "-Xmx128m",
        "-XX:+UseSerialGC",
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
        "vfprintf",
    };
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) {
        // The option named vfprintf carries a function pointer, through which the VM sends its
        // output. The others are plain text and carry none.
        options.push_back(
            {text.data(), text == "vfprintf" ? reinterpret_cast<void*>(print) : nullptr});
    }

    // The false at the end makes the VM refuse to start on an option that it does not know,
    // instead of passing over it.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(),
                             JNI_FALSE};
    Machine machine;
    if (JNI_CreateJavaVM(&machine.vm, reinterpret_cast<void**>(&machine.env), &arguments) !=
        JNI_OK) {
        throw std::runtime_error("Cannot start the Java VM");
    }
    return machine;
}

const Machine& machine() {
    // A local static is set up once, even if several threads ask at the same time. If start
    // throws, it stays unset and the next call tries again.
    static const Machine running = start();
    return running;
}

void throwIfJavaThrew() {
    if (env()->ExceptionCheck()) {
        // This prints the exception with its stack trace and also clears it, so that later JNI
        // calls are allowed again.
        env()->ExceptionDescribe();
        throw std::runtime_error("Java threw the exception shown above");
    }
}

/// Finds a static method and hands it to `call`, whose local references are freed afterwards.
template <class Call>
void withStaticMethod(const char* className, const char* name, const char* signature, Call call) {
    // Setting a property needs four local references: the class, two strings and the returned old
    // value.
    constexpr jint LocalReferences = 8;
    env()->PushLocalFrame(LocalReferences);
    jclass type = env()->FindClass(className);
    // Checked after each lookup, because few JNI functions may be called while an exception is
    // pending, and a failed lookup gives null.
    throwIfJavaThrew();
    jmethodID method = env()->GetStaticMethodID(type, name, signature);
    throwIfJavaThrew();
    call(type, method);
    throwIfJavaThrew();
    // Frees every local reference made since the push, among them those that `call` created and
    // did not keep track of.
    env()->PopLocalFrame(nullptr);
}

} // namespace

void leaveJniUnchecked() {
    checksJni = false;
}

JavaVM* vm() {
    return machine().vm;
}

JNIEnv* env() {
    return machine().env;
}

void setProperty(const std::string& name, const std::string& value) {
    withStaticMethod("java/lang/System", "setProperty",
                     "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                     [&](jclass type, jmethodID method) {
                         // The old value that comes back is not used, and its reference goes with
                         // the frame.
                         env()->CallStaticObjectMethod(type, method,
                                                       env()->NewStringUTF(name.c_str()),
                                                       env()->NewStringUTF(value.c_str()));
                     });
}

void loadLibrary() {
    // A library that cannot be loaded shows up as a Java exception, and so reaches the caller as
    // std::runtime_error.
    withStaticMethod(
        "com/kelvaro/hollopikku/Launcher", "loadLibrary", "()V",
        [](jclass type, jmethodID method) { env()->CallStaticVoidMethod(type, method); });
}

int countReferences() {
    // The tool environment is fetched once and kept, as the capability has to be added before the
    // heap can be walked.
    static jvmtiEnv* const tool = [] {
        void* found = nullptr;
        vm()->GetEnv(&found, JVMTI_VERSION_1_2);
        jvmtiCapabilities capabilities{};
        capabilities.can_tag_objects = 1;
        static_cast<jvmtiEnv*>(found)->AddCapabilities(&capabilities);
        return static_cast<jvmtiEnv*>(found);
    }();

    jvmtiHeapCallbacks callbacks{};
    // It captures nothing, because JVMTI takes a plain function pointer. The total travels through
    // the last argument instead, and a reference adds 1 if its kind is JNI local or global,
    // otherwise 0.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind,
                                           const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                                           jlong*, jlong*, jint, void* count) {
        *static_cast<int*>(count) +=
            kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL || kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL;
        // Zero tells the walk not to go on into the object, so only the references that start from
        // the roots are seen.
        return jint{0};
    };
    int count = 0;
    // With no object to start from, the walk begins at the heap roots, where the JNI references
    // are.
    if (tool->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) {
        throw std::runtime_error("Cannot walk the Java heap");
    }
    return count;
}

} // namespace support::java
