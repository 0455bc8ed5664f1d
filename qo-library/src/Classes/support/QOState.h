#pragma once

namespace qo {

/// The plain holder of one value from which a set of flags is built.
template <class T>
class State {
public:
    constexpr State(T value = T()) : value_(value) {}

    constexpr T get() const { return value_; }

private:
    T value_;
};

} // namespace qo
