/*
 * Checks who hears an event and for how long. A subscription ends when its handle is reset or the
 * event's listeners are removed, and one tied to a node is heard while that node is on screen.
 */
#include "data/QOEventInfo.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace qo {
namespace {

using Events = support::EngineTest;

TEST_F(Events, ReachOnlyTheirOwnSubscribersWithTheVeryArguments) {
    const EventInfo<const std::string&, int> event("Same");
    const EventInfo<const std::string&, int> namesake("Same");
    const std::string text = "bird";
    int total = 0;
    const auto count = [&](const std::string& heard, int amount) {
        // Equal addresses prove that the string reached the subscriber without being copied.
        EXPECT_EQ(&heard, &text);
        total += amount;
    };
    auto first = event.subscribe(count);
    const auto second = event.subscribe(count);

    event.dispatch(text, 1);
    namesake.dispatch(text, 100);
    first.reset();
    namesake.removeListeners();
    event.dispatch(text, 10);
    event.removeListeners();
    event.dispatch(text, 1000);
    // Both subscribers hear 1 and the second alone hears 10, so 1 + 1 + 10 = 12. A stray 100 or
    // 1000 would show at once.
    EXPECT_EQ(total, 12);
}

TEST_F(Events, ANodeHearsOnlyWhileOnScreen) {
    const EventInfo<char> event("Letter");
    std::string heard;
    engine::RefPtr node = engine::Node::create();
    event.listenWhileOnScreen(node, [&](char letter) { heard += letter; });

    event.dispatch('a');
    scene().addChild(node);
    // Pausing the node must not silence it, so b is still heard.
    node->pause();
    event.dispatch('b');
    node->removeFromParent();
    event.dispatch('c');
    scene().addChild(node);
    event.dispatch('d');
    node = nullptr;
    show(engine::Scene::create());
    event.dispatch('e');
    EXPECT_EQ(heard, "bd");
}

} // namespace
} // namespace qo
