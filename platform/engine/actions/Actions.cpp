/*
 * Builds the usual actions out of three small private classes, the composites and the moves.
 * Changes to a node's scale, rotation, opacity or colour go through `Change`, which reads the
 * starting state when the action starts and not when it is built. Timed callbacks go through
 * `Callback`, and `Eased` bends the progress handed to another action. The lambdas that show a
 * state keep a reference to the node, so the node must outlive the updates.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Composites.h"
#include "engine/actions/Move.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Node.h"

namespace engine::actions {
namespace {

constexpr float FullTurn = 360;

/// An action made of a function that looks at the node when the action starts, and returns the
/// function that shows each state from there.
class Change : public FiniteAction {
public:
    using Show = std::function<void(float progress)>;
    using Plan = std::function<Show(Node&)>;

    Change(float duration, Plan plan) : FiniteAction(duration), plan_(std::move(plan)) {}

    void update(float progress) override { show_(progress); }

protected:
    void onStart() override {
        FiniteAction::onStart();
        // Planned anew at every start, so a repeated action goes on from where the node is then:
        // `rotateBy` 90 run twice from 0 goes to 90, then to 180.
        show_ = plan_(*target());
    }

private:
    Plan plan_;
    Show show_;
};

/// An action that needs nothing of its node.
class Callback : public FiniteAction {
public:
    Callback(float duration, std::function<void(float)> show)
        : FiniteAction(duration), show_(std::move(show)) {}

    void update(float progress) override { show_(progress); }

private:
    std::function<void(float)> show_;
};

// Drives the inner action by `update` alone, so the inner action never counts time itself; its
// duration is read once, at construction.
class Eased : public FiniteAction {
public:
    Eased(FiniteAction* inner, easing::Curve curve)
        : FiniteAction(inner->duration()), inner_(inner), curve_(std::move(curve)) {}

    // The end bypasses the curve, because a rounded 0.9999 could leave an inner sequence short of
    // its last steps. In between, a curve may hand on values below 0 or above 1.
    void update(float progress) override { inner_->update(progress == 1 ? 1 : curve_(progress)); }

protected:
    void onStart() override {
        FiniteAction::onStart();
        inner_->start(target(), this);
    }

private:
    RefPtr<FiniteAction> inner_;
    easing::Curve curve_;
};

Change::Show scaling(Node& node, Vec2 to) {
    return [&node, from = node.scale(), to](float progress) {
        node.setScaleXY(mix(from, to, progress));
    };
}

Change::Show turning(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(mix(from, to, progress)); };
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress) {
    // Dividing by 255 lets `toChannel` round and clamp. Halfway from 0 to 255 is 127.5, which
    // becomes 128; a curve that overshoots to 280 gives 255 instead of wrapping round.
    return toChannel(mix<float>(from, to, progress) / Opaque);
}

} // namespace

FiniteAction* sequence(const std::vector<FiniteAction*>& steps) {
    return make<Sequence>(steps);
}

FiniteAction* together(const std::vector<FiniteAction*>& parts) {
    return make<Together>(parts);
}

FiniteAction* repeat(FiniteAction* round, unsigned times) {
    // The same object fills every place, which works because a sequence starts a step only when
    // its turn comes. Three rounds of 2 seconds last 6; zero times gives an empty sequence.
    return sequence(std::vector(times, round));
}

Action* repeatForever(FiniteAction* round) {
    return make<RepeatForever>(round);
}

FiniteAction* eased(FiniteAction* action, easing::Curve curve) {
    return make<Eased>(action, std::move(curve));
}

FiniteAction* delay(float duration) {
    // Does nothing but take up time, which a sequence counts by the duration.
    return make<Callback>(duration, [](float) {});
}

FiniteAction* call(std::function<void()> function) {
    // Guarded by itself, because a sequence in its last frame would lose the steps that follow.
    return make<Callback>(0.0F, [function = std::move(function)](float) { runGuarded(function); });
}

FiniteAction* callAfter(float duration, std::function<void()> function) {
    return sequence({delay(duration), call(std::move(function))});
}

FiniteAction* removeSelf() {
    // The plan only remembers the node; the removal waits for the update. Later steps of a
    // sequence then run only if they are instant and follow directly, should the removal stop the
    // action.
    return make<Change>(0.0F,
                        [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

FiniteAction* tween(float duration, float from, float to, std::function<void(float)> setter) {
    return make<Callback>(duration, [from, to, setter = std::move(setter)](float progress) {
        setter(mix(from, to, progress));
    });
}

FiniteAction* moveTo(float duration, Vec2 position) {
    return make<MoveTo>(duration, position);
}

FiniteAction* moveBy(float duration, Vec2 displacement) {
    return make<MoveBy>(duration, displacement);
}

FiniteAction* scaleTo(float duration, float scale) {
    return scaleTo(duration, Vec2{scale, scale});
}

FiniteAction* scaleTo(float duration, Vec2 scale) {
    return make<Change>(duration, [scale](Node& node) { return scaling(node, scale); });
}

FiniteAction* rotateTo(float duration, float degrees) {
    return make<Change>(duration, [degrees](Node& node) {
        // `remainder` gives a turn from -180 to 180. From 350 to 10 the difference is -340, which
        // becomes 20.
        const float turn = std::remainder(degrees - node.rotation(), FullTurn);
        // Starts from an angle that looks the same as the present one but may differ by full
        // turns, so that the end is exactly `degrees`: from 350 to 10 it runs from -10 to 10.
        return turning(node, degrees - turn, degrees);
    });
}

FiniteAction* rotateBy(float duration, float degrees) {
    return make<Change>(duration, [degrees](Node& node) {
        // Not reduced to the shorter way, so 720 makes two full turns. The angles are fixed at the
        // start, so whatever else turns the node meanwhile is overwritten.
        return turning(node, node.rotation(), node.rotation() + degrees);
    });
}

FiniteAction* fadeTo(float duration, std::uint8_t opacity) {
    return make<Change>(duration, [opacity](Node& node) {
        // Begins at the opacity the node has at the start, so `fadeIn` on a half-visible node
        // doesn't jump to 0 first.
        return [&node, from = node.opacity(), opacity](float progress) {
            node.setOpacity(mixChannel(from, opacity, progress));
        };
    });
}

FiniteAction* fadeIn(float duration) {
    return fadeTo(duration, Opaque);
}

FiniteAction* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

FiniteAction* tintTo(float duration, Color3 color) {
    return make<Change>(duration, [color](Node& node) {
        return [&node, from = node.color(), color](float progress) {
            node.setColor({mixChannel(from.r, color.r, progress),
                           mixChannel(from.g, color.g, progress),
                           mixChannel(from.b, color.b, progress)});
        };
    });
}

} // namespace engine::actions
