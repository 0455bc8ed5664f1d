#include "utils/TimeScale.h"

#include "engine/core/Log.h"

TSSequence* TSSequence::create(const std::vector<engine::FiniteAction*>& steps) {
    if (steps.empty()) {
        return nullptr;
    }
    ENGINE_ASSERT(steps.size() > 1);
    return engine::make<TSSequence>(steps);
}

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
