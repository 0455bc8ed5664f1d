/*
 * Puts short-lived visuals into a running level: a particle burst, a skeleton animation played a
 * single time, or a sequence of actions on a node. Each one joins the scene's slow-motion list
 * before it starts to show.
 */
#include "interfaces/game-scene/play/Effects.h"

#include "interfaces/game-scene/scenes/GameScene.h"
#include "scene/LHGameWorldNode.h"
#include "skeleton/SkeletonAnimation.h"

namespace effects {

void burst(GameScene& scene, const std::string& file, engine::Vec2 position, float scale) {
    if (auto* particles = TSParticleSystemQuad::create(file)) {
        particles->setPosition(position);
        particles->setScale(scale);
        scene.addToSlowMotionList(particles);
        scene.getGameWorldNode()->addChild(particles, FrontZ);
    }
}

void playOnce(GameScene& scene, engine::SkeletonAnimation* skeleton, std::string_view animation,
              std::function<void()> onEnd) {
    scene.addToSlowMotionList(skeleton);
    skeleton->setAnimation(animation, engine::SkeletonAnimation::Repeat::Once);
    // The skeleton has already left its parent when `onEnd` runs, so the callback must not expect
    // to find it in the tree.
    skeleton->setEndListener([skeleton, onEnd = std::move(onEnd)] {
        skeleton->removeFromParent();
        if (onEnd) {
            onEnd();
        }
    });
}

void run(GameScene& scene, engine::Node& node, const std::vector<engine::FiniteAction*>& steps) {
    TSSequence* sequence = TSSequence::create(steps);
    scene.addToSlowMotionList(sequence);
    node.runAction(sequence);
}

} // namespace effects
