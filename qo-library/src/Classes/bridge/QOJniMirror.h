#pragma once

#include <jni.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qo::detail {

/// A mirror's value as a new local reference: a Boolean, an Integer or a String.
jobject box(bool value);
jobject box(int value);
jobject box(const std::string& value);

/// One element of an argument array from Java; an element of another class throws `JniException`.
template <class T>
T unbox(jobjectArray arguments, std::size_t index);

template <>
bool unbox<bool>(jobjectArray arguments, std::size_t index);
template <>
int unbox<int>(jobjectArray arguments, std::size_t index);
template <>
std::string unbox<std::string>(jobjectArray arguments, std::size_t index);

/// The length of an argument array; -1 for a null one.
int countArguments(jobjectArray arguments);

/// Has `work` run on the engine thread, in the next frame, with the array kept alive until then.
void postToEngineThread(jobjectArray arguments, std::function<void(jobjectArray)> work);

/// Makes a Java object of `mirrorClass` that carries `handle` and stores it in a static field.
void publishMirror(const std::string& mirrorClass, const void* handle, const std::string& className,
                   const std::string& fieldName);

/// The mirrors of one kind that have been bound to Java. They are added during start-up, before
/// Java can call, and only read afterwards.
template <class Mirror>
class JniMirrorManager {
public:
    static JniMirrorManager& getInstance() {
        // Never destroyed: Java's threads may still call while the process exits.
        static auto& instance = *new JniMirrorManager;
        return instance;
    }

    void add(const Mirror* mirror) { mirrors_.push_back(mirror); }

    /// A handle comes from Java, so it is compared with the known addresses, never dereferenced.
    const Mirror* find(jlong handle) const {
        for (const Mirror* mirror : mirrors_) {
            if (reinterpret_cast<jlong>(mirror) == handle) {
                return mirror;
            }
        }
        return nullptr;
    }

private:
    std::vector<const Mirror*> mirrors_;
};

} // namespace qo::detail
