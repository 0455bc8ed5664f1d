/*
 * Checks how the game world cuts frame time into fixed steps of 1/120 second, and what it tells
 * the scene about contacts. Contact tests play their level in a Witness, which records the hooks
 * it hears and lets a test act from inside them through two replaceable functions. Some of those
 * actions remove nodes or bodies while Box2D is in the middle of a step, and the tests then count
 * what is still heard and which bodies remain.
 */
#include "LevelTest.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "physics/LHBox2dCollisionHandling.h"
#include "physics/LHBox2dWorld.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using namespace levels;
using support::isNear;
using testing::ElementsAre;

namespace {

constexpr float OneStep = 1.0F / 120;

class LevelStepping : public LevelTest {};

/// Writes down what the contact hooks hear, with the two names in alphabetical order.
struct Witness : LHScene {
    // Asked before Box2D solves a touching contact; true lets the two bodies pass through each
    // other for that step.
    bool shouldDisableContactBetweenNodes(Node*, Node*) override { return onPreSolve(); }
    void didBeginContact(const LHContactInfo& contact) override {
        last = contact;
        note(contact.impulse > 0 ? "push" : "touch", contact.nodeA, contact.nodeB);
        onContact();
    }
    void didEndContact(const LHContactInfo& contact) override {
        note("part", contact.nodeA, contact.nodeB);
        onContact();
    }
    // These hooks follow the two above for the same contact, so their count shows whether a
    // removal in between cut them off.
    void didBeginContactBetweenNodes(Node*, Node*, Vec2, float) override { ++followUps; }
    void didEndContactBetweenNodes(Node*, Node*) override { ++followUps; }

    void note(const std::string& what, const Node* a, const Node* b) {
        const auto [first, second] = std::minmax(a->name(), b->name());
        heard.push_back(what + " " + first + "-" + second);
    }

    /// What the next step that has any contacts reports.
    std::vector<std::string> next() {
        // Gives up after 240 steps, or two seconds, so a contact that never comes yields an empty
        // list and not an endless loop.
        for (int steps = 0; heard.empty() && steps < 240; ++steps) {
            getGameWorldNode()->step(OneStep);
        }
        return std::exchange(heard, {});
    }

    std::function<bool()> onPreSolve = [] { return false; };
    std::function<void()> onContact = [] {};
    std::vector<std::string> heard;
    LHContactInfo last;
    int followUps = 0;
};

Map sensor(const char* name, float x, float y) {
    return slab(name, x, y, {{"genericFixture", solid({{"sensor", true}})}});
}

TEST_F(LevelStepping, TakesWholeAnnouncedStepsAtTheTimeScale) {
    // A fixed time step of 0 leaves the step at 1/120, as the announcements below show.
    play({}).setBox2dFixedTimeStep(0);
    std::vector<float> announced;
    Director::instance().events().addCustomListener(
        LHGameWorldNode::StepUpdatedEvent,
        [&](const std::any& seconds) { announced.push_back(std::any_cast<float>(seconds)); },
        &world());
    step();
    EXPECT_THAT(announced, ElementsAre(OneStep, OneStep));

    // A frame holds two steps, so ten frames take 20 at normal speed: 10 at half, none at 0 and 40
    // at double.
    for (const auto& [scale, steps] :
         {std::pair(0.5F, 10), std::pair(0.0F, 0), std::pair(2.0F, 40)}) {
        const int before = world().stepCount();
        world().setTimeScale(scale);
        step(10);
        EXPECT_EQ(world().stepCount() - before, steps);
    }
}

TEST_F(LevelStepping, AStepThatIsNearlyDueIsTakenOnCredit) {
    play({});
    // 0.0075 is 0.9 of a step, near enough to take one and owe 0.1. The next 0.007 is 0.84 of a
    // step, which after the debt leaves 0.74, and that is too little.
    world().step(0.0075F);
    EXPECT_EQ(world().stepCount(), 1);
    world().step(0.007F);
    EXPECT_EQ(world().stepCount(), 1);
}

TEST_F(LevelStepping, AScheduledCallbackEndsItsFrameAndNoStepIsLost) {
    play({});
    std::vector<int> ran;
    // The count already stands at 0, so this callback is never reached.
    world().schedule(0, [&] { ran.push_back(-1); });
    world().schedule(1, [&] {
        ran.push_back(world().stepCount());
        world().schedule(5, [&] { ran.push_back(world().stepCount()); });
    });
    // Step 1 has a callback already, and the first one given stays.
    world().schedule(1, [&] { ran.push_back(-1); });

    // The callback at step 1 ends the first frame with one step left over, and the second frame
    // takes 1 + 2, up to 4. The callback at step 5 cuts the third frame short, and the fourth
    // takes the three that remain, up to 8.
    step();
    EXPECT_EQ(world().stepCount(), 1);
    step();
    EXPECT_EQ(world().stepCount(), 4);
    step(2);
    EXPECT_EQ(world().stepCount(), 8);
    EXPECT_THAT(ran, ElementsAre(1, 5));
}

TEST_F(LevelStepping, ARestingBallBeginsInEveryStepAndEndsOnce) {
    const Map named{{"genericFixture", solid({{"name", "top"}, {"shapeID", 7}})}};
    Witness& scene = play<Witness>({slab("ground", 200, 100, named), ball("ball", 230, 130)});
    // Without user data the ball's fixture has no name to give, hence the default "userShapeB"
    // below.
    body("ball").GetFixtureList()->GetUserData().pointer = 0;

    EXPECT_THAT(scene.next(), ElementsAre("touch ball-ground", "push ball-ground"));
    advance(1);
    scene.heard.clear();
    EXPECT_THAT(scene.next(), ElementsAre("push ball-ground"));
    // To keep the ball at rest the ground cancels one step of gravity: mass * 10 / 120.
    EXPECT_NEAR(scene.last.impulse, body("ball").GetMass() * 10 * OneStep, 1e-4);
    EXPECT_TRUE(isNear(scene.last.contactPoint, {230, 110}, 0.5F));
    EXPECT_EQ(scene.last.nodeAShapeName, "top");
    EXPECT_EQ(scene.last.nodeAShapeID, 7);
    EXPECT_EQ(scene.last.nodeBShapeName, "userShapeB");

    node("ball").setPosition({230, 300});
    scene.followUps = 0;
    EXPECT_THAT(scene.next(), ElementsAre("part ball-ground"));
    // One parting gives one call of the narrower end hook.
    EXPECT_EQ(scene.followUps, 1);
}

TEST_F(LevelStepping, TheHandlerReadsWhatAContactJoins) {
    using Handling = LHBox2dCollisionHandling;
    const Map named{{"genericFixture", solid({{"name", "top"}, {"shapeID", 7}})}};
    play({slab("ground", 200, 100, named), ball("ball", 230, 130)});
    advance(0.5F);
    b2Contact* contact = world().getBox2dWorld()->GetContactList();
    ASSERT_TRUE(contact && contact->IsTouching());

    EXPECT_EQ(Handling::getFixtureAFromContact(contact), contact->GetFixtureA());
    EXPECT_EQ(Handling::getFixtureBFromContact(contact), contact->GetFixtureB());
    EXPECT_EQ(Handling::getBodyAFromContact(contact), contact->GetFixtureA()->GetBody());
    EXPECT_EQ(Handling::getBodyBFromContact(contact), contact->GetFixtureB()->GetBody());
    EXPECT_EQ(
        std::set({Handling::getNodeAFromContact(contact), Handling::getNodeBFromContact(contact)}),
        std::set<Node*>({&node("ground"), &node("ball")}));
    EXPECT_TRUE(isNear(Handling::getPointFromContact(contact), {230, 110}, 0.5F));

    const LHContactInfo info = Handling::getContactInfoForb2Contact(contact);
    EXPECT_EQ(info.contact, contact);
    EXPECT_EQ(info.impulse, 0);
    // The ground may be on either side of the contact, so its name and ID are read from the side
    // it is on.
    const bool isGroundA = info.nodeA == &node("ground");
    EXPECT_EQ(isGroundA ? info.nodeAShapeName : info.nodeBShapeName, "top");
    EXPECT_EQ(isGroundA ? info.nodeAShapeID : info.nodeBShapeID, 7);

    // Once the ball's body points to no node, the record has no nodeA, whichever side the ball is
    // on.
    body("ball").GetUserData().pointer = 0;
    EXPECT_FALSE(Handling::getContactInfoForb2Contact(contact).nodeA);
    EXPECT_FALSE(Handling::getNodeAFromContact(nullptr) || Handling::getBodyBFromContact(nullptr));
    EXPECT_EQ(Handling::getPointFromContact(nullptr), Vec2());
}

TEST(LevelContactInfo, IsACopyableBaseForAGamesOwnRecords) {
    struct Tagged : LHContactInfo {
        std::string tag;
    };
    static_assert(std::has_virtual_destructor_v<LHContactInfo>);
    static_assert(std::is_nothrow_move_constructible_v<Tagged>);
    const std::unique_ptr<LHContactInfo> owned = std::make_unique<Tagged>();
    // Copies the base part and leaves the tag behind. The strings are copied too, so a change to
    // the copy does not reach the original.
    LHContactInfo copy = *owned;
    copy.nodeAShapeName = "copy";
    EXPECT_EQ(owned->nodeAShapeName, "");
}

TEST_F(LevelStepping, SensorsAndDisabledContactsLetThroughAndStillReport) {
    Witness& scene =
        play<Witness>({ball("ball", 200, 300), sensor("gate", 200, 260), slab("ghost", 200, 160)});
    // Box2D enables a contact again in each step, so the answer has to stay true while the ball is
    // inside the ghost. It does not ask at all for sensors. Neither slab pushes back, so no "push"
    // is heard.
    scene.onPreSolve = [] { return true; };
    advance(2);
    EXPECT_THAT(scene.heard, ElementsAre("touch ball-gate", "part ball-gate", "touch ball-ghost",
                                         "part ball-ghost"));
}

TEST_F(LevelStepping, AllBeginsOfAStepComeBeforeItsEnds) {
    Witness& scene =
        play<Witness>({ball("ball", 200, 200), sensor("old", 200, 200), sensor("new", 200, 100)});
    scene.next();
    // Ends one overlap and starts another within the same step.
    node("ball").setPosition({200, 100});
    EXPECT_THAT(scene.next(), ElementsAre("touch ball-new", "part ball-old"));
}

TEST_F(LevelStepping, NoHookHearsOfANodeThatAHookHasRemoved) {
    for (const bool isStillHeld : {false, true}) {
        Witness& scene = play<Witness>({slab("ground", 200, 100), ball("ball", 200, 130)});
        // In the second round this reference keeps the removed ball alive, so the hooks have to
        // fall silent because it left the tree, not because it is gone.
        const RefPtr held(isStillHeld ? &node("ball") : nullptr);
        scene.onContact = [this] { node("ball").removeFromParent(); };
        advance(1);
        EXPECT_THAT(scene.heard, ElementsAre("touch ball-ground"));
        EXPECT_EQ(scene.followUps, 0);
    }

    Witness& scene = play<Witness>({sensor("gate", 200, 100), ball("ball", 200, 100)});
    scene.next();
    scene.onContact = [this] { node("gate").removeFromParent(); };
    EXPECT_THAT(scene.next(), ElementsAre("part ball-gate"));
    // The one call counted belongs to the first touch; removing the gate in didEndContact() holds
    // back the one for the parting.
    EXPECT_EQ(scene.followUps, 1);
}

TEST_F(LevelStepping, ABodyWhoseNodeDiesInsideAStepGoesRightAfterIt) {
    Witness& scene = play<Witness>({slab("ground", 200, 100), ball("ball", 200, 125)});
    scene.onPreSolve = [this] {
        // Box2D's world is locked during a step and lets no body be moved or destroyed, so both
        // changes have to wait for its end. The ball starts slightly inside the slab, which brings
        // this about in the very first step.
        node("ground").setPosition({0, 0});
        node("ball").removeFromParent();
        return false;
    };
    world().step(OneStep);
    EXPECT_EQ(scene.getBox2dWorld()->GetBodyCount(), 1);
    EXPECT_THAT(scene.heard, ElementsAre());
}

TEST_F(LevelStepping, ABodyRemovedInsideAStepWaitsForItsNodesNextMove) {
    Witness& scene = play<Witness>({slab("ground", 200, 100), ball("ball", 200, 125)});
    scene.onPreSolve = [this] {
        node("ball").removeBody();
        return false;
    };
    step();
    EXPECT_TRUE(node("ball").getBody());
    // Turning the node lets the postponed removal go through; the body that remains is the
    // ground's.
    node("ball").setRotation(1);
    EXPECT_FALSE(node("ball").getBody());
    EXPECT_EQ(scene.getBox2dWorld()->GetBodyCount(), 1);
}

} // namespace
