#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

/// The usual actions. Each is new and held by the pool; durations are seconds.
///
///     node->runAction(sequence({delay(1), fadeOut(0.5F), removeSelf()}));
namespace engine::actions {

FiniteAction* sequence(const std::vector<FiniteAction*>& steps);
FiniteAction* together(const std::vector<FiniteAction*>& parts);
FiniteAction* repeat(FiniteAction* round, unsigned times);
Action* repeatForever(FiniteAction* round);
FiniteAction* eased(FiniteAction* action, easing::Curve curve);

FiniteAction* delay(float duration);
FiniteAction* call(std::function<void()> function);
/// A delay, then a call.
FiniteAction* callAfter(float duration, std::function<void()> function);
FiniteAction* removeSelf();
/// Hands `setter` a value on its way from `from` to `to`.
FiniteAction* tween(float duration, float from, float to, std::function<void(float)> setter);

FiniteAction* moveTo(float duration, Vec2 position);
FiniteAction* moveBy(float duration, Vec2 displacement);
FiniteAction* scaleTo(float duration, float scale);
FiniteAction* scaleTo(float duration, Vec2 scale);
/// Turns the shorter way round.
FiniteAction* rotateTo(float duration, float degrees);
FiniteAction* rotateBy(float duration, float degrees);
FiniteAction* fadeTo(float duration, std::uint8_t opacity);
FiniteAction* fadeIn(float duration);
FiniteAction* fadeOut(float duration);
FiniteAction* tintTo(float duration, Color3 color);

} // namespace engine::actions
