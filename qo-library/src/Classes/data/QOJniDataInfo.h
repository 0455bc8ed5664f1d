#pragma once

#include "bridge/QOJniMirror.h"
#include "data/QODataInfo.h"

#include <string>
#include <utility>

namespace qo {

namespace detail {

/// What the natives of `com/qo/library/DataInfo` know of a mirrored value.
class JniDataInfoBase {
public:
    /// Stores the value's Java object in the static field of `className` that is named after the
    /// key. Called once, during start-up; the value must live as long as the process.
    void initialize(const std::string& className) const;
    void initialize(const std::string& className, const std::string& fieldName) const;

    /// The value under the key arguments as a new local reference; null when some are missing.
    jobject jniGet(jobjectArray arguments) const;

    /// Writes the first argument under the key arguments that follow it.
    void jniSet(jobjectArray arguments) const;

protected:
    explicit JniDataInfoBase(int keyArgumentCount) : keyArgumentCount_(keyArgumentCount) {}
    ~JniDataInfoBase() = default;

    void trace(const char* operation, const std::string& value) const;

private:
    void internalInitialize(const std::string& className, const std::string& fieldName) const;

    virtual const std::string& getMirroredKey() const = 0;
    virtual jobject internalGetter(jobjectArray arguments) const = 0;
    virtual void internalSetter(jobjectArray arguments) const = 0;

    int keyArgumentCount_;
};

using JniDataInfoManager = JniMirrorManager<JniDataInfoBase>;

} // namespace detail

/// A persistent value that Java can read and write too, once `initialize` has bound it. Java's
/// reads are answered on its own thread; its writes are made later, on the engine thread. The value
/// and the key arguments are `bool`, `int` or `std::string`.
template <class T, class... Args>
class JniDataInfo final : public detail::JniDataInfoBase, public DataInfo<T, Args...> {
    static_assert(sizeof...(Args) <= 2, "Java has mirror classes for up to two key arguments");

public:
    explicit JniDataInfo(std::string key, T defaultValue = T())
        : JniDataInfoBase(sizeof...(Args)), DataInfo<T, Args...>(std::move(key),
                                                                 std::move(defaultValue)) {}

private:
    const std::string& getMirroredKey() const override { return this->getKey(); }

    jobject internalGetter(jobjectArray arguments) const override {
        const T value = entry(arguments, 0, std::index_sequence_for<Args...>()).get();
        trace("get", toString(value));
        return detail::box(value);
    }

    void internalSetter(jobjectArray arguments) const override {
        const T value = detail::unbox<T>(arguments, 0);
        trace("set", toString(value));
        entry(arguments, 1, std::index_sequence_for<Args...>()).set(value);
    }

    /// The entry named by the key arguments, which begin at index `first`.
    template <std::size_t... Index>
    DataInfo<T> entry([[maybe_unused]] jobjectArray arguments, [[maybe_unused]] std::size_t first,
                      std::index_sequence<Index...>) const {
        return this->at(detail::unbox<std::decay_t<Args>>(arguments, first + Index)...);
    }
};

} // namespace qo
