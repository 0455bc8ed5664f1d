/*
 * Plays one level offscreen to judge what is drawn rather than how play goes. One suite runs once
 * per window size, saves pictures of the level's display and measures that its parts stay high
 * enough and clear of each other. The other loses the level, asks for help and compares a pixel of
 * the picture sent with the colour seen before the first tap.
 */
#include "common/level-dialogs/LevelFailed.h"
#include "components/store/StoreItems.h"
#include "engine/render/Image.h"
#include "interfaces/game-scene/scenes/GameInterface.h"
#include "support/game/PlayTest.h"
#include "support/game/Services.h"

#include <fstream>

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
            // Two boxes are apart when one ends where the other begins or earlier, so touching
            // edges pass.
            const Rect otherBox = other->boundingBox();
            EXPECT_TRUE(other == part || box.maxX() <= otherBox.minX() ||
                        otherBox.maxX() <= box.minX());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelLooks,
                         testing::Values(Size{854, 640}, Size{960, 640}, Size{1136, 640}));

class LevelHelp : public support::PlayTest {
protected:
    LevelHelp() : PlayTest(Graphics::Offscreen) {}

    support::Services services_{*this};
};

TEST_F(LevelHelp, FriendsGetAPictureOfTheLevelAsItBegan) {
    services_.logInToFacebook();
    drawAllFrames();
    openLevel(Playground);
    drawAllFrames(false);
    // Place and colour are noted before the tap that loses the level.
    const engine::Vec2 perch = middleOf(piece("perch"));
    const engine::Color3 wood = colorAt(perch);
    tap(perch);
    ASSERT_TRUE(advanceTo<LevelFailed>());
    advance(Slide);
    pressText("Help");

    const std::vector<std::string> sent = services_.outbox();
    ASSERT_EQ(sent.size(), 1U);
    // The entry is cut from "shared/" on to give the path under the state folder; without that
    // text substr would throw.
    std::ifstream file(services_.folder() / "state" / sent[0].substr(sent[0].find("shared/")));
    const auto* shared =
        engine::Image::createFromData(std::string(std::istreambuf_iterator(file), {}));
    ASSERT_TRUE(shared);
    // The picture has two pixels to a point and its rows count from the opposite edge: y 100 in a
    // picture 640 high is row 440.
    const engine::Color4 pixel = support::pixelAt(shared->bitmap(), static_cast<int>(perch.x * 2),
                                                  shared->height() - static_cast<int>(perch.y * 2));
    EXPECT_TRUE(support::isNear(engine::Color3{pixel.r, pixel.g, pixel.b}, wood, 25));
}

} // namespace
