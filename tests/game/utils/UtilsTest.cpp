/*
 * Checks actions and particles that carry their own time scale, and the loading and removal of a
 * texture archive. The expected positions follow from scaled time, which is real time multiplied
 * by the scale in force while it passes.
 */
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/game/GameTest.h"
#include "utils/ResourceUtils.h"
#include "utils/TimeScale.h"

namespace {

using namespace engine;
using support::isNear;
using UtilsTest = support::GameTest;

TEST_F(UtilsTest, AScaledMoveFollowsChangesOfItsScale) {
    Node* node = shown(Node::create());
    TSMoveTo* move = TSMoveTo::create(1, {100, 0});
    move->setTimeScale(0.25F);
    node->runAction(move);
    advance(2);
    // Two seconds at a quarter speed are 0.5 of the one-second move, so x is 50.
    EXPECT_TRUE(isNear(node->position(), {50, 0}, 0.5F));

    move->setTimeScale(1);
    advance(0.25F);
    // The new scale applies from now on and keeps the way already made: 0.5 + 0.25 gives 75.
    EXPECT_TRUE(isNear(node->position(), {75, 0}, 0.5F));
}

TEST_F(UtilsTest, OnlyTheOutermostSequenceScalesTime) {
    Node* node = shown(Node::create());
    TSMoveBy* inner = TSMoveBy::create(1, {100, 0});
    inner->setTimeScale(0);
    TSSequence* outer = TSSequence::create({actions::delay(1), inner});
    outer->setTimeScale(0.5F);
    node->runAction(outer);
    advance(3);
    // Three seconds at half speed are 1.5: the delay uses 1, and the move gets 0.5, which is x =
    // 50. Had the inner scale of 0 counted, the node would still be at 0.
    EXPECT_TRUE(isNear(node->position(), {50, 0}, 1));
}

TEST_F(UtilsTest, ScaledParticlesCanBeFrozen) {
    TSParticleSystemQuad* burst = shown(TSParticleSystemQuad::create("wood-break.plist"));
    step(2);
    burst->setTimeScale(0);
    // These five seconds would be enough to finish the burst, as the same wait at full speed shows
    // below.
    advance(5);
    EXPECT_FALSE(burst->isFinished());
    burst->setTimeScale(1);
    advance(5);
    EXPECT_TRUE(burst->isFinished());
}

TEST_F(UtilsTest, AnArchiveCanBeLoadedAgainAfterItWasRemoved) {
    const auto frame = [] { return SpriteFrameCache::instance().find("map-cloud-puffy.png"); };
    ResourceUtils* resources = ResourceUtils::getInstance();
    TextureCache::instance().addImage("world-scene-2.pvr.ccz");
    resources->addTexture("world-scene-2");
    EXPECT_NE(frame(), nullptr);

    resources->removeTexture("world-scene-2");
    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(TextureCache::instance().find("world-scene-2.pvr.ccz"), nullptr);

    resources->addTexture("world-scene-2");
    // The two loads together leave one such line, which is taken out of the log.
    EXPECT_EQ(support::capturedLog().take("function:addTexture"), 1);
    EXPECT_NE(frame(), nullptr);
}

} // namespace
