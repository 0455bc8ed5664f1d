#pragma once

namespace qo {

/// The plain holder of a number that changes during play, such as a score.
template <class T>
class DynamicValue {
public:
    constexpr DynamicValue(T value = T()) : value_(value) {}

    constexpr operator T() const { return value_; }

    constexpr DynamicValue& operator+=(T amount) {
        value_ += amount;
        return *this;
    }

    constexpr DynamicValue& operator++() { return *this += 1; }

private:
    T value_;
};

} // namespace qo
