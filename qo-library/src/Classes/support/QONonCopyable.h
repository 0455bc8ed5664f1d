#pragma once

namespace qo {

/// An empty base that forbids copying.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    constexpr NonCopyable() = default;
    ~NonCopyable() = default;
};

/// An empty base that forbids moving.
class NonMovable {
public:
    NonMovable(NonMovable&&) = delete;
    NonMovable& operator=(NonMovable&&) = delete;

protected:
    constexpr NonMovable() = default;
    ~NonMovable() = default;
};

} // namespace qo
