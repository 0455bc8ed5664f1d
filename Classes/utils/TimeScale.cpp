/*
 * Creates actions and particles that run in scaled time. The sequence factories all end in
 * createWithVariableList, which gathers the steps up to the first null.
 */
#include "utils/TimeScale.h"

#include "engine/core/Log.h"

#include <algorithm>

TSSequence* TSSequence::create(const std::vector<engine::FiniteAction*>& steps) {
    return steps.empty() ? nullptr
                         : createWithVariableList(steps.front(), std::span(steps).subspan(1));
}

TSSequence* TSSequence::createWithVariableList(engine::FiniteAction* first,
                                               std::span<engine::FiniteAction* const> rest) {
    if (!first) {
        return nullptr;
    }
    std::vector steps{first};
    // With first a and rest {b, null, c} the sequence holds a and b; without a null, find returns
    // the end and the whole rest is taken.
    steps.insert(steps.end(), rest.begin(), std::ranges::find(rest, nullptr));
    ENGINE_ASSERT(steps.size() > 1);
    return engine::make<TSSequence>(steps);
}

// A null first action gives null; a null second leaves a sequence of one step, which is reported.
TSSequence* TSSequence::createWithTwoActions(engine::FiniteAction* first,
                                             engine::FiniteAction* second) {
    return create({first, second});
}

TSMoveTo* TSMoveTo::create(float duration, engine::Vec2 position) {
    return engine::make<TSMoveTo>(duration, position);
}

TSMoveBy* TSMoveBy::create(float duration, engine::Vec2 displacement) {
    return engine::make<TSMoveBy>(duration, displacement);
}

TSParticleSystemQuad* TSParticleSystemQuad::create(const std::string& fileName) {
    return engine::create<TSParticleSystemQuad>(fileName);
}
