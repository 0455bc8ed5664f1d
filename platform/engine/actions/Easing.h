#pragma once

#include <functional>

/// Curves that bend an action's progress; each takes 0 to 0 and 1 to 1.
namespace engine::easing {

using Curve = std::function<float(float)>;

/// Progress to the power of `rate`.
Curve in(float rate);
/// Progress to the power of 1 / `rate`.
Curve out(float rate);
/// Overshoots a little and settles.
Curve backOut();
/// Draws back, then overshoots.
Curve backInOut();
/// Swings ever wider before it leaves; `period` is one swing's share of the whole.
Curve elasticIn(float period);
/// Arrives fast and swings to rest.
Curve elasticOut(float period);

} // namespace engine::easing
