/*
 * Builds a small waiting sign from a still ring and a runner that circles on it.
 */
#include "common/WaitingSprite.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float TurnDuration = 0.6F;

} // namespace

bool WaitingSprite::init() {
    using namespace engine::actions;
    auto* track = engine::Sprite::createWithFrameName("waiting-round.png");
    auto* runner = engine::Sprite::createWithFrameName("waiting-run.png");
    // A missing frame makes init fail, before either sprite is used.
    if (!Node::init() || !track || !runner) {
        return false;
    }
    runner->setScaleX(-1);
    runner->runAction(repeatForever(rotateBy(TurnDuration, 360)));
    // The track is added first so that the runner is drawn over it.
    addChild(track);
    addChild(runner);
    return true;
}
