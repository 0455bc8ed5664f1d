#include "components/store/StoreItems.h"
#include "interfaces/game-scene/scenes/GameInterface.h"
#include "support/game/PlayTest.h"

namespace {

using engine::Rect;
using engine::Size;

class LevelLooks : public support::PlayTest, public testing::WithParamInterface<Size> {
protected:
    LevelLooks() : PlayTest(Graphics::Offscreen, GetParam()) {}

    void picture(const std::string& name) {
        screenshot("level-" + name + "-" + std::to_string(static_cast<int>(GetParam().width)));
    }
};

TEST_P(LevelLooks, TheDisplayKeepsToItsStripAndItsPartsApart) {
    completeLevels(10);
    Item::Hammer = 12;
    openLevel(Playground);
    picture("display");
    press("ui-icon-chest");
    advance(0.5F);
    pressSpeed();
    picture("display-open");

    const auto& parts = level().getInterface()->children();
    for (const engine::Node* part : parts) {
        const Rect box = part->boundingBox();
        EXPECT_GE(box.minY(), 281);
        for (const engine::Node* other : parts) {
            const Rect otherBox = other->boundingBox();
            EXPECT_TRUE(other == part || box.maxX() <= otherBox.minX() ||
                        otherBox.maxX() <= box.minX());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelLooks,
                         testing::Values(Size{854, 640}, Size{960, 640}, Size{1136, 640}));

} // namespace
