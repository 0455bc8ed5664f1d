#pragma once

#include <jni.h>

#include <utility>

namespace qo {

namespace detail {
void deleteLocalRef(jobject reference) noexcept;
} // namespace detail

/// Owns a JNI local reference, on the thread that made it. The engine thread never returns to Java,
/// so a reference that it does not delete itself stays for good.
template <class T = jobject>
class JniLocalRef {
public:
    explicit JniLocalRef(jobject reference = nullptr) : reference_(static_cast<T>(reference)) {}
    JniLocalRef(JniLocalRef&& other) noexcept : reference_(other.release()) {}
    ~JniLocalRef() { detail::deleteLocalRef(reference_); }

    JniLocalRef& operator=(JniLocalRef other) noexcept {
        std::swap(reference_, other.reference_);
        return *this;
    }

    T get() const { return reference_; }

    /// Hands the reference over to the caller.
    T release() { return std::exchange(reference_, nullptr); }

private:
    T reference_;
};

} // namespace qo
