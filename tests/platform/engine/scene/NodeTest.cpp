/*
 * Checks the rules that nodes keep about ownership, transforms, cascading colour, drawing order
 * and the work attached to them. Actions, timers and listeners belong to a node without keeping it
 * alive, and whether they run depends on the node being in the running scene and not paused. New
 * objects are also held by a pool that lets go during a step, so tests use RefPtr to keep a node
 * beyond that and WeakPtr to see it go.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::isNear;
using NodeTest = support::EngineTest;

/// Writes its name into a shared text when it is drawn.
class Signer : public Node {
public:
    Signer(char letter, std::string& page) : letter_(letter), page_(page) {}

    void draw(Renderer&, const Transform&) override { page_ += letter_; }

private:
    char letter_;
    std::string& page_;
};

TEST_F(NodeTest, CountsAreExactAndWeakPointersLeaveThemAlone) {
    Node* parent = Node::create();
    scene().addChild(parent);
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(actions::repeatForever(actions::delay(1)));
    child->scheduleUpdate();
    child->addListener(make<SingleTouchListener>());
    const WeakPtr<Node> weakParent = parent;
    const WeakPtr<Node> weakChild = child;
    // The action, the update and the listener do not add to the count. If one of them did, a node
    // would keep itself alive through its own work.
    EXPECT_EQ(child->referenceCount(), 2U) << "the pool and the parent";

    step();
    EXPECT_EQ(child->referenceCount(), 1U);

    // The child now outlives its parent, so its parent pointer has to be cleared and not left
    // dangling.
    RefPtr<Node> survivor = child;
    parent->removeFromParent();
    EXPECT_EQ(weakParent.get(), nullptr);
    EXPECT_EQ(child->parent(), nullptr);
    survivor = nullptr;
    EXPECT_EQ(weakChild.get(), nullptr);
}

TEST_F(NodeTest, ANodeThatNeverEntersLeavesNothingBehind) {
    // Empties the pool first, so that objects left from the set-up do not distort the count.
    step();
    const long before = Ref::liveObjectCount();
    Node* node = Node::create();
    // None of the three is ever due, so the node must take them along when the pool drops it.
    node->runAction(actions::callAfter(1, [] {}));
    node->scheduleOnce("later", 1, [] {});
    node->addListener(make<KeyListener>());
    step();
    EXPECT_EQ(Ref::liveObjectCount(), before);
}

// The child sits at (100, 20), which is (50, 0) from the anchor. Scaling makes that (100, 0), and
// a clockwise quarter turn (0, -100), so it lands on (200, 0). The box becomes 40 wide and 200
// high, starting at x = 180.
TEST_F(NodeTest, TransformsTurnClockwiseAboutTheAnchor) {
    Node* parent = Node::create();
    parent->setContentSize({100, 40});
    parent->setAnchor(Center);
    parent->setPosition({200, 100});
    parent->setRotation(90);
    parent->setScaleXY({2, 1});
    Node* child = Node::create();
    child->setNormalizedPosition({1, 0.5F});
    parent->addChild(child);

    EXPECT_TRUE(isNear(child->toWorldSpace({}), {200, 0}));
    EXPECT_TRUE(isNear(parent->toNodeSpace({200, 0}), {100, 20}));
    EXPECT_TRUE(isNear(parent->boundingBox().origin, {180, 0}));
    EXPECT_NEAR(parent->boundingBox().size.height, 200, 0.01);

    // A normalized position is worked out again when the parent's size changes, here to (60, 5).
    // Setting a plain position ends that.
    parent->setContentSize({60, 10});
    EXPECT_EQ(child->position(), (Vec2{60, 5}));
    child->setPosition({1, 2});
    parent->setContentSize({80, 80});
    EXPECT_EQ(child->position(), (Vec2{1, 2}));
}

// The middle node stops the cascade until it is asked to pass values on, even though the top one
// already does. The leaf's alpha then becomes 128 * 128 / 255 = 64, and its white takes the top's
// colour.
TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhereAsked) {
    Node* top = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setColor({255, 0, 128});
    top->setOpacity(128);
    leaf->setOpacity(128);
    top->setCascadesColor(true);
    top->setCascadesOpacity(true);
    EXPECT_EQ(leaf->displayedColor(), (Color4{255, 255, 255, 128}));

    middle->setCascadesOpacity(true);
    EXPECT_EQ(leaf->displayedColor(), (Color4{255, 255, 255, 64}));
    middle->setCascadesColor(true);
    EXPECT_EQ(leaf->displayedColor(), (Color4{255, 0, 128, 64}));
}

TEST_F(NodeTest, ChildrenAreDrawnByZThenByArrival) {
    std::string page;
    auto* parent = shown(make<Signer>('P', page));
    auto* first = make<Signer>('a', page);
    parent->addChild(first, 5);
    parent->addChild(make<Signer>('b', page));
    parent->addChild(make<Signer>('c', page), -1);
    parent->addChild(make<Signer>('d', page));

    // Frames may already have been drawn while the scene was set up, so the page starts afresh.
    page.clear();
    step();
    // Negative z comes before the parent, the rest after it, and b and d share z 0 in the order
    // they were added.
    EXPECT_EQ(page, "cPbda");

    // Now level with b and d, a goes ahead of them: ties follow the order of adding, not the time
    // of the z change.
    first->setLocalZ(0);
    page.clear();
    step();
    EXPECT_EQ(page, "cPabd");
}

TEST_F(NodeTest, WorkStartedBeforeEntryWaitsUnlessItIsDetached) {
    // A strong pointer, since the node has no parent to hold it while the pool is emptied.
    const RefPtr<Node> node = Node::create();
    int calls = 0;
    node->runAction(actions::call([&] { ++calls; }));
    node->scheduleOnce("timer", 0, [&] { ++calls; });
    bool detachedRan = false;
    // The target never enters a scene, yet a detached action runs at once.
    Director::instance().actions().runDetached(
        actions::callAfter(0.1F, [&] { detachedRan = true; }), Node::create());
    advance(0.2F);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(detachedRan);

    scene().addChild(node);
    EXPECT_TRUE(node->isRunning());
    step();
    EXPECT_EQ(calls, 2);
}

// Pausing twice needs only one resume. The idle node had nothing to hold when it was paused, so an
// action given to it later still runs. Custom events get through to a paused node, but keys do
// not.
TEST_F(NodeTest, PauseIsNotCountedAndHoldsOnlyWhatTheNodeHas) {
    Node* busy = shown(Node::create());
    Node* idle = Node::create();
    scene().addChild(idle);
    std::string heard;
    busy->runAction(actions::call([&] { heard += "action "; }));
    busy->scheduleOnce("timer", 0, [&] { heard += "timer "; });
    auto* keys = make<KeyListener>();
    keys->onReleased = [&](Key, Event*) { heard += "key "; };
    busy->addListener(keys);
    EventDispatcher& events = Director::instance().events();
    events.addCustomListener(
        "ping", [&](const std::any&) { heard += "custom "; }, busy);

    busy->pause();
    busy->pause();
    idle->pause();
    idle->runAction(actions::call([&] { heard += "first "; }));
    events.dispatchCustom("ping");
    pressBack();
    EXPECT_EQ(heard, "custom first ");

    heard.clear();
    // Releases only the listeners: the key is heard again, while action and timer wait for resume.
    events.setPaused(busy, false);
    pressBack();
    EXPECT_EQ(heard, "key ");

    busy->resume();
    step();
    EXPECT_EQ(heard, "key action timer ");
}

// Leaving the scene drops the action and the timer for good, so calls stays 0 after the return.
// The listener is merely silent meanwhile and hears the second tap.
TEST_F(NodeTest, RemovalStopsActionsAndTimersButKeepsListeners) {
    const RefPtr<Node> node = shown(Node::create());
    int calls = 0;
    int touches = 0;
    node->runAction(actions::callAfter(0.1F, [&] { ++calls; }));
    node->schedule("tick", Timing::everyFrame(), [&](float) { ++calls; });
    auto* listener = make<SingleTouchListener>();
    listener->onBegan = [&](Touch*, Event*) { return ++touches > 0; };
    node->addListener(listener);

    node->removeFromParent();
    tap({10, 10});
    EXPECT_EQ(touches, 0);

    scene().addChild(node);
    tap({10, 10});
    advance(0.2F);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(NodeTest, ACallbackMayRemoveItsOwnNode) {
    using Arm = std::function<void(Node*, std::function<void()>)>;
    // Three places from which a node may be removed: an action, a timer and a touch listener.
    const Arm ways[] = {
        [](Node* node, auto remove) { node->runAction(actions::callAfter(0.01F, remove)); },
        [](Node* node, auto remove) { node->scheduleOnce("go", 0.01F, remove); },
        [](Node* node, auto remove) {
            auto* listener = make<SingleTouchListener>();
            listener->onBegan = [remove](Touch*, Event*) {
                remove();
                // Claiming the touch would normally bring onEnded later, which must not happen
                // once the node is gone.
                return true;
            };
            listener->onEnded = [](Touch*, Event*) { ADD_FAILURE() << "its node is gone"; };
            node->addListener(listener);
        },
    };
    for (const Arm& arm : ways) {
        const WeakPtr<Node> node = shown(Node::create());
        // Capturing the weak pointer by reference is fine, because the callback runs within this
        // round of the loop. A strong one would keep the node alive and hide the result.
        arm(node, [&node] {
            node->removeFromParent();
            EXPECT_NE(node.get(), nullptr) << "it lasts until the callback returns";
        });
        tap({10, 10});
        EXPECT_EQ(node.get(), nullptr);
    }
}

} // namespace
} // namespace engine
