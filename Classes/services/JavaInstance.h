#pragma once

#include "bridge/QOJniObject.h"

#include <mutex>

/// A Java object that registers itself through a native, on any thread, and may be replaced while
/// the engine thread is calling it.
class JavaInstance {
public:
    /// The object that it replaces is released once no call uses it any more.
    void set(jobject object) {
        auto kept = qo::JniObject::keep(object);
        const std::scoped_lock lock(mutex_);
        object_.swap(kept);
    }

    /// As `qo::call`. Before an object has registered it does nothing, and answers false or zero.
    template <class Result = void, class... Args>
    Result call(const std::string& method, const Args&... args) const {
        const std::shared_ptr<qo::JniObject> object = get();
        return object ? qo::call<Result>(object->getInstance(), method, args...) : Result();
    }

private:
    std::shared_ptr<qo::JniObject> get() const {
        const std::scoped_lock lock(mutex_);
        return object_;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<qo::JniObject> object_;
};
