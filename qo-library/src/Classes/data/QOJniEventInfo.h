#pragma once

#include "bridge/QOJniMirror.h"
#include "data/QOEventInfo.h"

#include <string>
#include <utility>

namespace qo {

namespace detail {

/// What the native of `com/qo/library/EventInfo` knows of a mirrored event.
class JniEventInfoBase {
public:
    /// Stores the event's Java object in the static field of `className` that is named after the
    /// key. Called once, during start-up; the event must live as long as the process.
    void initialize(const std::string& className) const;
    void initialize(const std::string& className, const std::string& fieldName) const;

    /// Dispatches the event with Java's arguments, unless some are missing.
    void jniDispatch(jobjectArray arguments) const;

protected:
    explicit JniEventInfoBase(int argumentCount) : argumentCount_(argumentCount) {}
    ~JniEventInfoBase() = default;

private:
    void internalInitialize(const std::string& className, const std::string& fieldName) const;

    virtual const std::string& getMirroredKey() const = 0;
    virtual void internalDispatch(jobjectArray arguments) const = 0;

    int argumentCount_;
};

using JniEventInfoManager = JniMirrorManager<JniEventInfoBase>;

} // namespace detail

/// An event that Java can raise too, on any thread, once `initialize` has bound it. Its listeners
/// always run on the engine thread. The arguments are `bool`, `int` or `std::string`.
template <class... Args>
class JniEventInfo final : public detail::JniEventInfoBase, public EventInfo<Args...> {
    static_assert(sizeof...(Args) <= 2, "Java has mirror classes for up to two arguments");

public:
    explicit JniEventInfo(std::string key)
        : JniEventInfoBase(sizeof...(Args)), EventInfo<Args...>(std::move(key)) {}

private:
    const std::string& getMirroredKey() const override { return this->getKey(); }

    void internalDispatch(jobjectArray arguments) const override {
        unboxAndDispatch(arguments, std::index_sequence_for<Args...>());
    }

    template <std::size_t... Index>
    void unboxAndDispatch([[maybe_unused]] jobjectArray arguments,
                          std::index_sequence<Index...>) const {
        this->dispatch(detail::unbox<std::decay_t<Args>>(arguments, Index)...);
    }
};

} // namespace qo
