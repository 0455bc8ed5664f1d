#pragma once

#include <cstdint>

namespace engine {

/// The shared random generator, a 32-bit Mersenne twister. Engine thread only.
class Random {
public:
    /// Makes the draws repeatable; without it every run differs.
    static void seed(std::uint32_t value);

    /// Uniform from `low` to `high`, both included.
    static int integer(int low, int high);
    /// Uniform from `low` up to, but not including, `high`.
    static float real(float low = 0, float high = 1);
};

} // namespace engine
