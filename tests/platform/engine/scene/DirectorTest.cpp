/*
 * Drives the director frame by frame and checks the order of its work, the time it reports and how
 * scenes take over from one another. Diarist scenes append their lifecycle events to one string
 * owned by the fixture, and readDiary returns and empties it, so each check covers only what
 * happened since the last one. Scene changes are requested with replaceScene and take effect in a
 * later step. The last test checks the letterboxing of View without a director.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/TransitionScene.h"
#include "engine/scene/View.h"
#include "support/EngineTest.h"

#include <thread>

namespace engine {
namespace {

/// Notes what happens to it.
class Diarist : public Scene {
public:
    Diarist(std::string name, std::string& diary) : diary_(diary) { setName(std::move(name)); }

    void onEnter() override {
        // Noted before the base class acts, so a scene's own entry precedes anything the base call
        // sets off.
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("ready");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }

private:
    // Each entry ends in a space, which is why the expected texts do too.
    void note(const char* event) { diary_ += name() + ":" + event + " "; }

    std::string& diary_;
};

// Makes two steps of a transition callable, so that a test decides when the old scene leaves and
// the new one arrives.
class LoadingTransition : public TransitionScene {
public:
    using TransitionScene::exitOutgoingScene;
    using TransitionScene::setIncomingScene;
};

class DirectorTest : public support::EngineTest {
protected:
    // Shutting down here, before the members are destroyed, lets scenes still write to the diary
    // while they exit.
    ~DirectorTest() override { director.shutDown(); }

    Scene* diarist(const char* name) { return make<Diarist>(name, diary); }
    std::string readDiary() { return std::exchange(diary, {}); }

    Director& director = Director::instance();
    std::string diary;
};

TEST_F(DirectorTest, AFrameRunsItsPartsInOrder) {
    Scene* first = shown(Scene::create());
    // Joining makes sure the task is queued before the frame starts. Though queued first, it runs
    // after actions, updates and timers.
    std::thread([&] { director.scheduler().post([&] { diary += "posted "; }); }).join();
    first->scheduleOnce("timer", 0, [&] { diary += "timer "; });
    director.scheduler().scheduleUpdate(first, [&](float) { diary += "update "; });
    first->runAction(actions::call([&] { diary += "action "; }));
    // The change waits for the end of the frame, so the first scene still gets all its callbacks.
    director.replaceScene(diarist("next"));
    EXPECT_EQ(director.runningScene(), first);

    step();
    EXPECT_EQ(readDiary(), "action update timer posted next:enter next:ready ");
}

// The 5 seconds are cut to 0.25, and the skipped frame counts as 0. The suspended frame calls
// nobody, and the 60 seconds after it count as 0 as well. Five frames therefore give four times.
TEST_F(DirectorTest, LoadsStallsAndTheBackgroundDoNotCountAsPlay) {
    std::vector<float> times;
    scene().schedule("watch", Timing::everyFrame(), [&](float time) { times.push_back(time); });
    director.runFrame(5);
    director.skipNextFrameTime();
    director.runFrame(0.1F);
    director.setSuspended(true);
    director.runFrame(0.1F);
    director.setSuspended(false);
    director.runFrame(60);
    director.runFrame(0.1F);
    EXPECT_EQ(times, (std::vector{0.25F, 0.0F, 0.0F, 0.1F}));
}

TEST_F(DirectorTest, ATransitionExitsAndEntersEachSceneOnce) {
    const WeakPtr<Scene> old = shown(diarist("old"));
    readDiary();
    auto* transition = make<LoadingTransition>();
    director.replaceScene(transition);
    step(2);
    // The old scene stays entered under the transition until it is told to exit, while input is
    // already off.
    EXPECT_EQ(readDiary(), "");
    EXPECT_FALSE(director.events().isEnabled());

    transition->exitOutgoingScene();
    transition->setIncomingScene(diarist("new"));
    EXPECT_EQ(readDiary(), "old:exit new:enter ");

    transition->finish();
    // The old scene is cleaned up and released only now, after the new one is ready.
    step();
    EXPECT_EQ(readDiary(), "new:ready old:cleanup ");
    EXPECT_TRUE(director.events().isEnabled());
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(DirectorTest, ATransitionThatIsReplacedTakesBothItsScenesAlong) {
    show(diarist("old"));
    // This transition is itself replaced while running, so the second one's outgoing scene carries
    // both "old" and "dropped". Both must exit together and be cleaned up together.
    director.replaceScene(make<TransitionScene>(diarist("dropped")));
    step();
    readDiary();

    auto* second = make<LoadingTransition>();
    director.replaceScene(second);
    step();
    second->exitOutgoingScene();
    EXPECT_EQ(readDiary(), "old:exit dropped:exit ");
    EXPECT_FALSE(director.events().isEnabled());

    second->setIncomingScene(diarist("new"));
    second->finish();
    step();
    EXPECT_EQ(readDiary(), "new:enter new:ready old:cleanup dropped:cleanup ");
}

// Four callbacks throw: an action, a listener, a timer and a task. Each has a partner behind it
// that must still run, and each failure is logged once. The sequence goes on to send "news" even
// though its first call threw.
TEST_F(DirectorTest, AnUncaughtExceptionCostsOnlyItsOwnCallback) {
    scene().scheduleOnce("bad", 0, [] { throw std::runtime_error("broken timer"); });
    scene().scheduleOnce("good", 0, [&] { diary += "timer "; });
    director.scheduler().post([] { throw std::runtime_error("broken task"); });
    director.scheduler().post([&] { diary += "task "; });
    scene().runAction(
        actions::sequence({actions::call([] { throw std::runtime_error("broken call"); }),
                           actions::call([&] { director.events().dispatchCustom("news"); })}));
    director.events().addCustomListener(
        "news", [](const auto&) { throw std::runtime_error("broken listener"); }, &scene());
    director.events().addCustomListener(
        "news", [&](const auto&) { diary += "listener "; }, &scene());
    step();
    EXPECT_EQ(readDiary(), "listener timer task ");
    EXPECT_EQ(support::capturedLog().take("broken"), 4);
}

TEST_F(DirectorTest, AnExceptionOnEnteringDoesNotStallTheTransition) {
    struct Faulty : Scene {
        void onEnter() override {
            Scene::onEnter();
            throw std::runtime_error("broken entry");
        }
    };
    const RefPtr<Scene> next = make<Faulty>();
    // The scene and its first child both throw, hence two log entries. The sibling added after
    // them must still enter and become ready.
    next->addChild(make<Faulty>());
    next->addChild(diarist("sibling"));
    director.replaceScene(FadeTransition::create(0.5F, next));
    advance(1);
    EXPECT_EQ(director.runningScene(), next);
    EXPECT_TRUE(director.events().isEnabled());
    EXPECT_EQ(readDiary(), "sibling:enter sibling:ready ");
    EXPECT_EQ(support::capturedLog().take("broken"), 2);
}

TEST(ViewTest, AResizedFrameKeepsTheWindowAndLetterboxesIt) {
    View view({1136, 640});
    // The height sets the scale, 640 / 320 = 2, so the window becomes 1136 / 2 = 568 points wide
    // instead of 480.
    view.setDesignResolution({480, 320});
    view.setFrameSize({568, 520});
    EXPECT_EQ(view.windowSize(), (Size{568, 320}));
    // At scale 1 the window needs 320 of the 520 rows, which leaves a bar of 100 above and below.
    // Frame row 100, counted from the top, is therefore the window's upper edge at y = 320.
    EXPECT_EQ(view.viewport(), (Rect{{0, 100}, {568, 320}}));
    EXPECT_TRUE(support::isNear(view.toPoints({10, 100}), {10, 320}));
}

} // namespace
} // namespace engine
