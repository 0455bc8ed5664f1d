/*
 * Sends touches and custom events through the director's dispatcher and records who heard them, in
 * order, in one string. Takers add a letter when a touch starts and its capital when it ends,
 * while the watcher adds brackets. One comparison of that string therefore shows order, swallowing
 * and missing calls at once. Other tests change or disable the dispatcher in the middle of a touch
 * or dispatch.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/input/Subscription.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class EventDispatcherTest : public support::EngineTest {
protected:
    /// Notes its letter at a touch's start, and the capital at its end.
    SingleTouchListener* addTaker(Node* parent, int z, char letter) {
        Node* node = Node::create();
        parent->addChild(node, z);
        auto* listener = make<SingleTouchListener>();
        listener->onBegan = [this, letter](Touch*, Event*) {
            heard += letter;
            // Returning true claims the touch, which is what brings its end to this listener.
            return true;
        };
        listener->onEnded = [this, letter](Touch*, Event*) {
            heard += static_cast<char>(std::toupper(letter));
        };
        node->addListener(listener);
        return listener;
    }

    MultiTouchListener* addWatcher() {
        auto* listener = make<MultiTouchListener>();
        listener->onBegan = [this](const auto&, Event*) { heard += '('; };
        listener->onEnded = [this](const auto&, Event*) { heard += ')'; };
        scene().addListener(listener);
        return listener;
    }

    // Keep the result for as long as the handler is needed: resetting it ends the listening.
    Subscription listen(const char* name, std::function<void()> handler) {
        return Subscription(events.addCustomListener(name, [handler](auto&) { handler(); }));
    }

    std::string hearTap() {
        heard.clear();
        tap({10, 10});
        return heard;
    }

    EventDispatcher& events = Director::instance().events();
    std::string heard;
};

TEST_F(EventDispatcherTest, TouchesGoTopmostFirstUntilOneIsSwallowed) {
    addWatcher();
    auto* middle = addTaker(&scene(), 1, 'b');
    addTaker(&scene(), 0, 'd');
    // The last child is the node of 'b', so 'c' lies behind its parent but still above 'd'. That
    // gives "abcd", topmost first, with the watcher after the takers.
    addTaker(scene().children().back(), -1, 'c');
    addTaker(&scene(), 1, 'a');
    EXPECT_EQ(hearTap(), "abcd(ABCD)");

    middle->swallowsTouches = true;
    // The touch stops at 'b', so neither 'c' and 'd' nor the watcher hear its start or its end.
    EXPECT_EQ(hearTap(), "abAB");

    heard.clear();
    touchDown({10, 10});
    events.removeListener(middle);
    touchUp({10, 10});
    EXPECT_EQ(heard, "abA") << "a swallowed touch stays swallowed";
}

TEST_F(EventDispatcherTest, ATouchIsHeldOnceUntilItEnds) {
    RefPtr<Touch> touch;
    addWatcher()->onBegan = [&](const auto& touches, Event*) { touch = touches.front(); };
    touchDown({10, 10});
    touchMove({14, 7});
    // One reference is the test's and one the dispatcher's. The move updates the same Touch
    // object, so its delta is (14 - 10, 7 - 10).
    EXPECT_EQ(touch->referenceCount(), 2U);
    EXPECT_EQ(touch->delta(), (Vec2{4, -3}));

    events.setEnabled(false);
    touchUp({14, 7});
    // Even while disabled, the dispatcher must let go of a touch that ends, or it would be held on
    // to.
    EXPECT_EQ(touch->referenceCount(), 1U);
    events.setEnabled(true);
}

TEST_F(EventDispatcherTest, ADisabledDispatcherDropsEverything) {
    addWatcher();
    addTaker(&scene(), 0, 'a');
    const Subscription subscription = listen("ping", [&] { heard += '!'; });
    events.setEnabled(false);
    events.dispatchCustom("ping");
    touchDown({10, 10});
    events.setEnabled(true);
    // The start was dropped, so the end belongs to no listener and is dropped as well, although
    // the dispatcher is enabled again.
    touchUp({10, 10});
    EXPECT_EQ(heard, "");
}

TEST_F(EventDispatcherTest, DispatchNestsAndSurvivesChangesToTheListeners) {
    Subscription first;
    Subscription second;
    Subscription late;
    const Subscription inner = listen("inner", [&] { heard += "inner "; });
    first = listen("outer", [&] {
        // The handler removes itself while running and still adds "first " at its end, so removal
        // must not destroy a handler in use. "second" is skipped as it was removed before its
        // turn, and "late" waits for the next dispatch. The inner event is delivered at once,
        // before the outer one goes on.
        first.reset();
        second.reset();
        late = listen("outer", [&] { heard += "late "; });
        events.dispatchCustom("inner");
        heard += "first ";
    });
    second = listen("outer", [&] { heard += "second "; });
    const Subscription third = listen("outer", [&] { heard += "third "; });

    events.dispatchCustom("outer");
    EXPECT_EQ(heard, "inner first third ");
    heard.clear();
    events.dispatchCustom("outer");
    EXPECT_EQ(heard, "third late ");
}

} // namespace
} // namespace engine
