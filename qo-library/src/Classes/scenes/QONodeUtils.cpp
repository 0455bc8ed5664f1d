/*
 * Walks node trees and keeps nodes busy with repeated actions. `runAction` repeats by queueing
 * itself again on the node, and the idle animation of a button is three such loops that run side
 * by side, each drawing its own random pauses.
 */
#include "scenes/QONodeUtils.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

namespace qo {

using engine::FiniteAction;
using engine::Node;
using engine::Random;
namespace actions = engine::actions;

namespace {

constexpr float IdleStepDuration = 0.2F;
constexpr float IdleEaseRate = 0.5F;
constexpr float MinIdleInterval = 5;
constexpr float MaxIdleInterval = 7;
constexpr float VerticalPulseDelay = 2;
constexpr float TiltDelay = 4;
constexpr float StretchedScale = 1.1F;
constexpr float SqueezedScale = 0.9F;
constexpr float TiltAngle = 2;

bool tossCoin() {
    return Random::integer(0, 1) == 1;
}

float idleInterval() {
    return Random::real(MinIdleInterval, MaxIdleInterval);
}

FiniteAction* easedAtRandom(FiniteAction* step) {
    return actions::eased(step, tossCoin() ? engine::easing::out(IdleEaseRate)
                                           : engine::easing::in(IdleEaseRate));
}

void swing(Node* node, FiniteAction* there, FiniteAction* back) {
    node->runAction(actions::sequence({easedAtRandom(there), easedAtRandom(back)}));
}

// One half goes from 1 to the peak, the other back, 0.4 seconds in all. That is far below the
// least interval of 5, so a pulse is over before its loop starts the next.
void pulse(void (Node::*setScale)(float), Node* node) {
    const float peak = tossCoin() ? StretchedScale : SqueezedScale;
    const auto setter = std::bind_front(setScale, node);
    swing(node, actions::tween(IdleStepDuration, 1, peak, setter),
          actions::tween(IdleStepDuration, peak, 1, setter));
}

void tilt(Node* node) {
    const float angle = tossCoin() ? -TiltAngle : TiltAngle;
    swing(node, actions::rotateTo(IdleStepDuration, angle), actions::rotateTo(IdleStepDuration, 0));
}

} // namespace

void doRecursively(Node* node, const NodeFunction& function) {
    // The function may remove the node from its parent, which could otherwise destroy it during
    // the walk.
    const engine::RefPtr keptAlive(node);
    function(node);
    // Copied after the call, so children that the function added are visited, and later changes to
    // the list do not upset the loop.
    for (Node* child : std::vector(node->children())) {
        doRecursively(child, function);
    }
}

void pauseAll(Node* node) {
    doRecursively(node, &Node::pause);
}

void resumeAll(Node* node) {
    doRecursively(node, &Node::resume);
}

bool isActuallyVisible(const Node* node) {
    if (!node || !node->isRunning()) {
        return false;
    }
    while (node && node->isVisible()) {
        node = node->parent();
    }
    // Null means that the climb passed the root without meeting a hidden node.
    return node == nullptr;
}

void runAction(Node* node, const NodeFunction& action, const std::function<float()>& interval,
               const std::function<float()>& delay) {
    const float rest = interval();
    node->runAction(actions::sequence({
        actions::callAfter(delay ? delay() : 0, [=] { action(node); }),
        actions::callAfter(rest, [=] { runAction(node, action, interval); }),
    }));
}

void addAnimationToButton(Node* node) {
    runAction(node, std::bind_front(pulse, &Node::setScaleX), idleInterval);
    // The delays stagger the first round: width at 0, height at 2 and tilt at 4 seconds.
    runAction(node, std::bind_front(pulse, &Node::setScaleY), idleInterval,
              [] { return VerticalPulseDelay; });
    runAction(node, tilt, idleInterval, [] { return TiltDelay; });
}

} // namespace qo
