/*
 * Loads a level with six joints, lets it run under gravity and checks that the joints and the
 * pieces on them come to rest where expected.
 */
#include "joints/LHRopeJointNode.h"
#include "scene/LHScene.h"
#include "support/game/GameTest.h"

using namespace engine;
using support::isNear;

namespace {

class CompiledJoints : public support::GameGraphicsTest {};

TEST_F(CompiledJoints, HoldWhereTheSourceSays) {
    const auto file =
        support::buildFolder() / "test-assets/Resources-main/levels/level-109.lhplist";
    LHScene* level = LHScene::createWithContentOfFile(file);
    // Stops the test here, since the level is used through this pointer from the next line on.
    ASSERT_NE(level, nullptr);
    level->setGlobalGravity({0, -25});
    show(level);
    advance(3);
    screenshot("level-compiled-joints");

    const auto piece = [level](const char* name) { return level->getChildNodeWithUUID(name); };
    // Takes the design offset off again, so that the expected points can be written in the level
    // file's own coordinates.
    const auto inSource = [level](Vec2 point) { return point - level->getDesignOffset(); };
    const std::vector<LHJointNode*> joints = findAll<LHJointNode>();
    // The count must hold before the joints are read by index below, the highest being 4.
    ASSERT_EQ(joints.size(), 6U);
    EXPECT_TRUE(isNear(inSource(joints[0]->getAnchorB()), {70, 193}, 0.5F));
    // Any angle from 27.5 to 32.5 passes.
    EXPECT_NEAR(piece("hinged")->rotation(), 30, 2.5);
    EXPECT_TRUE(isNear(inSource(piece("weight")->position()), {230, 148}, 0.5F));
    EXPECT_TRUE(isNear(inSource(piece("bob")->position()), {230, 115}, 0.5F));
    EXPECT_TRUE(isNear(inSource(joints[3]->getAnchorB()), {310, 165}, 0.5F));
    EXPECT_TRUE(isNear(inSource(joints[4]->getAnchorB()), {420, 190}, 0.5F));
}

} // namespace
