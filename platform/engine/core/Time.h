#pragma once

namespace engine {

/// How early, in seconds, something may count as due: sixty frames of 1/60 s must add up to a
/// second, whichever way they round.
constexpr double TimeTolerance = 1e-5;

} // namespace engine
