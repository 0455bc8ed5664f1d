/*
 * Prepares a loaded scene for play in separate steps, most of which look up nodes by tag and
 * change them in place. What they find is passed on through the scene: matchers go to its roster
 * and state, animated nodes to its slow-motion list, layers to its camera, and step and gravity
 * settings to its physics. Nodes that lack the expected type, properties or body are skipped
 * behind an assertion.
 */
#include "interfaces/game-scene/play/LevelSetup.h"

#include "common/Skeletons.h"
#include "components/records/Tuning.h"
#include "engine/core/Log.h"
#include "interfaces/game-scene/objects/Matcher.h"
#include "interfaces/game-scene/play/LevelTags.h"
#include "interfaces/game-scene/play/PhysicsProperties.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "nodes/LHAsset.h"
#include "properties/LHUserProperties.h"
#include "scene/LHGameWorldNode.h"
#include "scenes/QONodeUtils.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>

namespace setup {

using engine::Color3;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace {

constexpr float DesignAspect = 1.5F;

constexpr std::array HoleColors{Color3{255, 255, 255}, Color3{150, 150, 255}, Color3{150, 255, 150},
                                Color3{255, 150, 150}};

/// A spinner's own radians per second for each unit of the impulse that it gives.
constexpr float SpinnerSpeedPerImpulse = 20;

constexpr float HorizonDepth = 1000;
constexpr float ForegroundDepth = -200;
constexpr float BackgroundDepth = 400;

constexpr float FixedTimeStep = 1.0F / 120;
constexpr float MinimumTimeStep = 1.0F / 600;
constexpr int SolverIterations = 8;

// Null for a hole that has no hole info or is connected to nothing; `colorPairs` then finds no
// match and leaves it uncoloured.
const Node* partnerOf(const LHAsset& hole) {
    const auto* info = hole.getUserPropertyAs<LHHoleInfo>();
    return info ? info->getConnectedHole() : nullptr;
}

// Walks the holes from last to first and looks for each one's partner among those already passed,
// so a pair is coloured once, at its second member. With A-B and C-D in the order A, B, C, D: D
// finds nothing, C finds D and takes white, B finds nothing, A finds B and takes the second
// colour.
void colorPairs(const std::vector<LHAsset*>& holes) {
    std::size_t pairs = 0;
    for (auto hole = holes.rbegin(); hole != holes.rend(); ++hole) {
        const auto partner = std::find(holes.rbegin(), hole, partnerOf(**hole));
        if (partner == hole) {
            continue;
        }
        ENGINE_ASSERT(partnerOf(**partner) == *hole);
        // A pair beyond the colours keeps the pale swirl, as white as the first pair's.
        if (!ENGINE_ASSERT(pairs < HoleColors.size())) {
            continue;
        }
        const Color3 color = HoleColors[pairs++];
        qo::doRecursively(*hole, &Node::setColor, color);
        qo::doRecursively(*partner, &Node::setColor, color);
    }
}

// Animals enter the slow-motion list in `updateMatchers`, so `addSlowAnimations` must not add them
// again. Foods, stars and backdrops stay out of it there too.
bool keepsItsOwnPace(const LHNodeProtocol& node) {
    return std::ranges::any_of(std::array{tags::Animal, tags::Food, tags::Star, tags::Scalable},
                               [&node](const char* tag) { return node.containsTag(tag); });
}

} // namespace

void rescaleChildren(GameScene& scene) {
    const Size window = scene.contentSize();
    const Size design = scene.getDesignResolutionSize();
    // Above 1 the window is wider than 3:2, below 1 it is narrower. At 1920x1080 it is about 1.19
    // and only the width grows; at 1024x768 it is about 0.89 and only the height grows, by 1.125.
    // Neither side ever shrinks.
    const float stretch = window.width / (DesignAspect * window.height);
    for (Node* node : scene.getChildrenWithTags({tags::Scalable}, true)) {
        const Node& parent = *node->parent();
        // The place is kept as a fraction of the design area: a node a quarter of the way across
        // the design ends up a quarter of the way across the window. The detour through world
        // space allows for parents that are themselves moved or scaled.
        const Vec2 inDesign = parent.toWorldSpace(node->position()) - scene.getDesignOffset();
        node->setPosition(parent.toNodeSpace(
            window.pointAt({inDesign.x / design.width, inDesign.y / design.height})));
        node->setScaleXY({std::max(stretch, 1.0F), std::max(1 / stretch, 1.0F)});
    }
}

void updateHoles(GameScene& scene) {
    std::vector<LHAsset*> holes;
    for (Node* sprite : scene.getChildrenWithTags({tags::Hole}, true)) {
        // The tag sits on a sprite inside the hole's asset. That sprite is hidden and the swirl
        // becomes its sibling, so colouring the asset recursively reaches the swirl.
        auto* hole = dynamic_cast<LHAsset*>(sprite->parent());
        if (!ENGINE_ASSERT(hole)) {
            continue;
        }
        sprite->setVisible(false);
        auto* swirl = skeletons::looping("magic-hole/magichole_amination", "animation");
        hole->addChild(swirl);
        holes.push_back(hole);
    }
    // Only now do all holes have their swirls; colouring earlier would miss those added later.
    colorPairs(holes);
}

void updateSpinners(GameScene& scene) {
    for (Node* node : scene.getChildrenWithTags({tags::Spinner}, true)) {
        auto* spinner = dynamic_cast<LHSprite*>(node);
        const auto* info = spinner ? spinner->getUserPropertyAs<LHSpinnerInfo>() : nullptr;
        if (ENGINE_ASSERT(info && spinner->getBody())) {
            // The sign carries over, so an impulse of -0.5 turns the spinner at -10 radians per
            // second.
            spinner->getBody()->SetAngularVelocity(info->angularImpulse * SpinnerSpeedPerImpulse);
        }
    }
}

void updateMatchers(GameScene& scene) {
    for (Node* node : scene.getChildrenWithTags({tags::Animal, tags::Food}, true)) {
        auto* matcher = dynamic_cast<Matcher*>(node);
        if (!ENGINE_ASSERT(matcher)) {
            continue;
        }
        scene.getRoster().add(matcher);
        if (matcher->containsTag(tags::Animal)) {
            // Foods go into the roster alone; animals also follow the game speed, through their
            // TSBase part.
            scene.addToSlowMotionList(static_cast<TSBase*>(matcher));
            // Every animal that is not a bear is noted as a monkey.
            scene.getState().add(matcher->getMatcherType() == MatcherType::Bear
                                     ? GameState::Animal::BearPresent
                                     : GameState::Animal::MonkeyPresent);
        }
    }
}

void addSlowAnimations(GameScene& scene) {
    qo::doRecursively(scene.getGameWorldNode(), [&scene](Node* node) {
        auto* animated = dynamic_cast<LHNodeAnimationProtocol*>(node);
        const LHNodeProtocol* levelNode = LHNodeProtocol::LHGetNodeProtocol(node);
        if (animated && levelNode && !animated->getAnimations().empty() &&
            !keepsItsOwnPace(*levelNode)) {
            scene.addToSlowMotionList(animated);
        }
    });
}

void initializeGesture(GameScene& scene) {
    scene.setHorizonOffset(HorizonDepth);
    // A level may do without a foreground. Depth grows away from the viewer, with the game world
    // at 0 between the two other layers.
    if (Node* foreground = scene.getChildNodeWithName("foreground")) {
        scene.addLayer(foreground, ForegroundDepth);
    }
    scene.addLayer(scene.getGameWorldNode(), 0);
    scene.addLayer(scene.getChildNodeWithName("background"), BackgroundDepth);
}

void initializePhysics(GameScene& scene) {
    scene.setBox2dFixedTimeStep(FixedTimeStep);
    scene.setBox2dMinimumTimeStep(MinimumTimeStep);
    scene.setBox2dVelocityIterations(SolverIterations);
    scene.setBox2dPositionIterations(SolverIterations);
    // Box2D then drops the applied forces after each step, so a lasting force has to be applied
    // anew.
    scene.getBox2dWorld()->SetAutoClearForces(true);
    scene.setGlobalGravity({0, WorldVerticalGravity});
    applyPhysicsProperties(*scene.getGameWorldNode());
}

} // namespace setup
