#pragma once

#include "bridge/QOJniCall.h"
#include "support/QONonCopyable.h"

#include <memory>
#include <string>

namespace qo {

/// Keeps a Java object alive, through a global reference that any thread may use.
class JniObject : private NonCopyable {
public:
    /// Takes over the global reference `instance`.
    JniObject(jobject instance, std::string className);
    ~JniObject();

    /// A new Java object, made by the constructor whose signature follows from the arguments.
    template <class... Args>
    static std::shared_ptr<JniObject> create(const std::string& className, const Args&... args) {
        const detail::JniParams<sizeof...(Args)> params(args...);
        const auto object =
            detail::newObject(className, JniSignature<void, Args...>.c_str(), params.data());
        return keep(object.get(), className);
    }

    /// Keeps an object that Java passed to a native function; `reference` stays the caller's.
    static std::shared_ptr<JniObject> keep(jobject reference, std::string className = {});

    jobject getInstance() const { return instance_; }
    const std::string& getClassName() const { return className_; }

private:
    jobject instance_;
    std::string className_;
};

} // namespace qo
