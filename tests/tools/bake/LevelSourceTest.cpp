/*
 * Checks the level parser by appending statements to one small level that parses by itself. One
 * test compares the places worked out for the pieces with sums done by hand; the other expects a
 * SourceError whose message names the fault.
 */
#include "levels/LevelParser.h"
#include "levels/Statement.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace bake::levels {
namespace {

using support::isNear;

const std::string Minimal = "# An idea.\n"
                            "wood 100,100 200,100 name=plank\n"
                            "monkey 150,100\n"
                            "apple 300,100\n"
                            "star 1,1 2,2 3,3\n"
                            "tap 2 plank\n";

TEST(LevelSourceTest, PiecesStandWhereTheirPointsSay) {
    const Level level = parseLevel(Minimal + "ground 0,200 100,100 name=slope\n"
                                             "stone ball 50,150 24 name=ball\n"
                                             "stone post 400,50 60 turn=90 name=post\n"
                                             "ground 0,20 480,20\n",
                                   10);
    // The points give the top edge of a bar, whose middle lies 7 lower; the monkey stands on its
    // point, with its middle 15 higher.
    EXPECT_TRUE(isNear(level.piece("plank").center, {150, 93}));
    EXPECT_TRUE(isNear(level.piece("monkey").center, {150, 115}));
    // It falls by 100 over a width of 100, and a clockwise turn is positive.
    EXPECT_NEAR(level.piece("slope").turn, 45, 0.01);
    // A ball of radius 12 that touches a 45 degree slope at x = 50 has its middle 12 / cos 45°
    // above the slope there.
    EXPECT_TRUE(isNear(level.piece("ball").center, {50, 150 + 12 * std::sqrt(2.0F)}));
    // Upright, the post would rise 60 from its point; turned by 90 it lies to the right, with its
    // middle 30 along.
    EXPECT_TRUE(isNear(level.piece("post").center, {430, 50}));
    // Each bar is 160 long, so the third runs from 320 to 480.
    EXPECT_TRUE(isNear(level.piece("ground-3").center, {400, 13})) << "laid in three bars";
}

TEST(LevelSourceTest, FaultsAreNamed) {
    struct Case {
        const char* addition;
        int number;
        const char* complaint;
    };
    const Case cases[] = {
        {"tree 1,1", 10, "line 7: there is no such thing as \"tree\""},
        {"wood 0,0 50,nan", 10, "\"nan\" is not a number"},
        {"wood 0,0 50,0 lose", 10, "\"lose\" means nothing here"},
        {"wood 0,0 0,0", 10, "no picture is near this size"},
        {"wood 0,0 50,0 name=plank", 10, "is taken"},
        {"tap 3 beam", 10, "no piece above is named \"beam\""},
        {"tap 1 plank", 10, "out of order"},
        {"bear 1,1", 10, "each bear needs one"},
        {"star 4,4", 10, "it needs 3 stars"},
        {"", 3, "it needs 0 stars"},
        {"lava 0,0 50,0", 84, "no lava before level 85"},
        {"door 0,0 50,0 swing=90", 60, "must have one key"},
        {"", 145, "no level of this number"},
    };
    for (const auto& [addition, number, complaint] : cases) {
        // The matcher makes the call itself and catches what it throws, so this only wraps it.
        const auto parse = [source = Minimal + addition, at = number] { parseLevel(source, at); };
        EXPECT_THAT(parse, testing::ThrowsMessage<SourceError>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace bake::levels
