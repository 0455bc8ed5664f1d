/*
 * Checks three node helpers on a stage without graphics: a recursive walk, a repeated action and
 * the idle animation of a button. The tests move time forward themselves with step and advance,
 * and compare what the callbacks or the node's properties show after that.
 */
#include "scenes/QONodeUtils.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace qo {
namespace {

using engine::Node;
using NodeUtils = support::EngineTest;

Node* addNamed(Node* parent, std::string name) {
    Node* node = Node::create();
    node->setName(std::move(name));
    parent->addChild(node);
    return node;
}

TEST_F(NodeUtils, TheWalkIsDepthFirstAndSurvivesRemovals) {
    Node* root = shown(Node::create());
    addNamed(addNamed(root, "A"), "1");
    addNamed(root, "B");
    step();

    std::string visited;
    doRecursively(root, [&](Node* node) {
        visited += node->name();
        // The node leaves the tree during its own visit, yet its children and siblings must still
        // be reached.
        node->removeFromParent();
    });
    EXPECT_EQ(visited, "A1B");
}

TEST_F(NodeUtils, ARepetitionAsksForEachIntervalAnew) {
    std::vector<int> seconds;
    float now = 0;
    Node* node = shown(Node::create());
    // The gaps in the expected list are 2, 3 and 4, which is 2 plus a size of 0, 1 and 2. So an
    // interval is asked for before the run that it follows has added its entry. The last function
    // gives the wait before the first run.
    runAction(
        node, [&](Node*) { seconds.push_back(static_cast<int>(std::round(now))); },
        [&] { return 2.0F + seconds.size(); }, [] { return 1.0F; });
    for (; now < 11; now += FrameTime) {
        step();
    }
    EXPECT_EQ(seconds, (std::vector{1, 3, 6, 10}));
}

TEST_F(NodeUtils, AnIdleButtonStirsAndComesBackToRest) {
    Node* button = shown(Node::create());
    addAnimationToButton(button);
    // The horizontal pulse, the vertical pulse and the tilt begin two seconds apart.
    for (const engine::Vec2 pulse : {engine::Vec2{0.1F, 0}, {0, 0.1F}, {0, 0}}) {
        engine::Vec2 widest;
        float steepest = 0;
        for (int frame = 0; frame < 45; ++frame) {
            step();
            widest.x = std::max(widest.x, std::abs(button->scaleX() - 1));
            widest.y = std::max(widest.y, std::abs(button->scaleY() - 1));
            steepest = std::max(steepest, std::abs(button->rotation()));
        }
        EXPECT_TRUE(support::isNear(widest, pulse));
        // The zero pulse stands for the third round, in which only the tilt of 2 moves the button.
        EXPECT_NEAR(steepest, pulse == engine::Vec2{} ? 2 : 0, 0.1F);
        EXPECT_EQ(button->scale(), (engine::Vec2{1, 1}));
        EXPECT_EQ(button->rotation(), 0);
        // Together with the 45 frames above, this must fill the two seconds up to the next
        // movement.
        advance(1.25F);
    }
}

} // namespace
} // namespace qo
