#pragma once

#include "bridge/QOJniConverters.h"
#include "bridge/QOJniSignature.h"
#include "bridge/QOJniUtils.h"

#include <array>
#include <string>

namespace qo {

/// Keeps the Java objects made for the `N` arguments of one call until the call is over.
template <std::size_t N>
class JniParamDestructor {
public:
    jobject add(jobject reference) {
        references_[count_++] = JniLocalRef(reference);
        return reference;
    }

private:
    JniLocalRef<> references_[N + 1]; // Never of length 0.
    std::size_t count_ = 0;
};

struct JniParam {
    /// One argument as JNI takes it.
    template <class T, std::size_t N>
    static jvalue convert(const T& value, [[maybe_unused]] JniParamDestructor<N>& destructor) {
        if constexpr (std::is_same_v<T, bool>) {
            return {.z = value};
        } else if constexpr (std::is_same_v<T, int>) {
            return {.i = value};
        } else if constexpr (std::is_same_v<T, float>) {
            return {.f = value};
        } else if constexpr (std::is_same_v<T, double>) {
            return {.d = value};
        } else if constexpr (detail::JavaLong<T>) {
            return {.j = static_cast<jlong>(value)};
        } else if constexpr (detail::JavaText<T>) {
            return {.l = destructor.add(NativeToJniConverter::toString(value))};
        } else if constexpr (std::is_pointer_v<T>) {
            return {.j = reinterpret_cast<jlong>(value)};
        } else {
            return {.l = destructor.add(NativeToJniConverter::toByteArray(value))};
        }
    }
};

/// Makes a call whose result is `void`, `bool`, `int`, `float`, `double` or `std::string`.
template <class Result>
struct JniCaller {
    static Result callStatic(const std::string& className, const std::string& methodName,
                             const char* signature, const jvalue* arguments);
    static Result call(jobject instance, const std::string& methodName, const char* signature,
                       const jvalue* arguments);
};

namespace detail {

/// The converted arguments of one call.
template <std::size_t N>
class JniParams {
public:
    template <class... Args>
    explicit JniParams(const Args&... args) : values_{JniParam::convert(args, destructor_)...} {}

    const jvalue* data() const { return values_.data(); }

private:
    JniParamDestructor<N> destructor_;
    std::array<jvalue, N> values_;
};

JniLocalRef<> newObject(const std::string& className, const char* signature,
                        const jvalue* arguments);

} // namespace detail

/// Calls a static Java method, from any thread; its signature follows from the native types. A null
/// string comes back empty. A missing class or method, or an exception in Java, throws
/// `JniException`.
template <class Result = void, class... Args>
Result callStatic(const std::string& className, const std::string& methodName,
                  const Args&... args) {
    const detail::JniParams<sizeof...(Args)> params(args...);
    return JniCaller<Result>::callStatic(className, methodName,
                                         JniSignature<Result, Args...>.c_str(), params.data());
}

/// As `callStatic`, for a method of `instance`.
template <class Result = void, class... Args>
Result call(jobject instance, const std::string& methodName, const Args&... args) {
    const detail::JniParams<sizeof...(Args)> params(args...);
    return JniCaller<Result>::call(instance, methodName, JniSignature<Result, Args...>.c_str(),
                                   params.data());
}

} // namespace qo
