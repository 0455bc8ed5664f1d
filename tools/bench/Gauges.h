#pragma once

#include <array>
#include <functional>

namespace bench {

/// What one measurement found; its function says what the numbers are.
using Figures = std::array<double, 4>;

/// Runs the measurement in a process of its own, so that each starts from nothing. Throws
/// `std::runtime_error` when that process fails.
Figures measureApart(const std::function<Figures()>& measurement);

/// Of real time.
double millisecondsOf(const std::function<void()>& work);
/// The median of several timings, which one hiccup of the machine does not move.
double medianOf(int count, const std::function<double()>& timing);

/// Processor time of all threads so far.
double cpuMilliseconds();
double residentMebibytes();
double peakResidentMebibytes();

} // namespace bench
