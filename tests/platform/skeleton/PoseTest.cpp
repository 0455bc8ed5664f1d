/*
 * Checks that skeleton data parsed from JSON gives the right slots at a given moment, and that
 * faulty data is refused with a telling message. The helpers pose the animation named "test", and
 * dotWith and dotX reduce a skeleton to the x of a single slot, so that timing can be checked with
 * plain numbers. No engine or window is needed, since the slots are worked out from the data
 * alone.
 */
#include "skeleton/data/Pose.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine::skeleton {
namespace {

using support::isNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The visible slots at one moment of the animation "test".
std::vector<PosedSlot> poseAt(const SkeletonData& skeleton, float time, Index skin = 0) {
    // A skeleton without an animation called "test" makes the lookup below throw instead of giving
    // an empty pose.
    const Index animation = indexOf(skeleton.animations, "test");
    return Pose(skeleton).evaluate(skin, &skeleton.animations.at(animation), time);
}

SkeletonData dotWith(const std::string& animations) {
    return SkeletonData::parse(R"({"slots": {"dot": {}}, "animations": {)" + animations + "}}");
}

float dotX(const SkeletonData& skeleton, float time) {
    // Throws if the dot is not visible at that time.
    return poseAt(skeleton, time).at(0).transform.origin.x;
}

TEST(PoseTest, ChildrenInheritPlacementAndTintFromParentsDeclaredAnywhere) {
    const SkeletonData skeleton = SkeletonData::parse(R"({
        "slots": {"hand": {"parent": "arm", "at": [10, 0], "alpha": 0.5},
                  "arm": {"at": [1, 2], "turn": 45, "scale": 2, "alpha": 0}},
        "animations": {"test": {"arm": {
            "move": [[0, 4, 3]], "turn": [[0, 45]], "scale": [[0, 1.5, 1]],
            "color": [[0, "#ff0033"]], "alpha": [[0, 0.5]]}}}})");
    // The arm moves to 1+4, 2+3, which is 5, 5, turns by 45+45 degrees and is scaled by 2 times
    // 1.5 along x. The hand's offset of 10 thus becomes 30, and the quarter turn points it down,
    // to 5, -25.
    const std::vector<PosedSlot> slots = poseAt(skeleton, 0);
    ASSERT_EQ(slots.size(), 2U);
    EXPECT_EQ(skeleton.regions[slots[0].region], "hand") << "drawn in the order of the file";
    EXPECT_TRUE(isNear(slots[0].transform.origin, {5, -25}));
    // An alpha key replaces the declared alpha instead of multiplying it, or the arm's 0 would
    // hide both slots. The arm's 0.5 times the hand's own 0.5 gives 0.25, and 0x33 of 255 is 0.2.
    EXPECT_THAT(slots[0].tint, testing::Pointwise(testing::FloatEq(), Tint{1, 0, 0.2F, 0.25F}));
}

TEST(PoseTest, KeysAreReachedByTheirEaseAndHeldOutsideTheTrack) {
    // The keys lie at times 1 and 5, so time 2 is a quarter of the way and the values are
    // percentages of the distance. With "in" that is 0.25 squared, or 6.25, while "elastic" has
    // already shot past the goal.
    const struct {
        std::string ease;
        float atQuarter;
    } cases[] = {{"linear", 25}, {"smooth", 14.6F}, {"in", 6.25F},     {"out", 43.75F},
                 {"step", 0},    {"back", 83.1F},   {"bounce", 50.4F}, {"elastic", 116.1F}};
    for (const auto& [ease, atQuarter] : cases) {
        SCOPED_TRACE(ease);
        // The ease is written on the later key and shapes the way towards it.
        const SkeletonData skeleton =
            dotWith(R"("test": {"dot": {"move": [[1, 0, 0], [5, 100, 0, ")" + ease + R"("]]}})");
        EXPECT_EQ(dotX(skeleton, 0), 0);
        EXPECT_NEAR(dotX(skeleton, 1), 0, 0.01);
        EXPECT_NEAR(dotX(skeleton, 2), atQuarter, 0.1);
        EXPECT_EQ(dotX(skeleton, 9), 100);
    }
}

TEST(PoseTest, RegionKeysSkinsAndOnlyDecideWhatShows) {
    // Winter maps the region "shut" to nothing, and the peg exists in winter alone, which takes
    // the hat away in summer.
    const SkeletonData skeleton = SkeletonData::parse(R"({
        "bones": {"peg": {"only": ["winter"]}},
        "slots": {"eye": {}, "hat": {"parent": "peg"}},
        "skins": {"summer": {}, "winter": {"shut": null}},
        "animations": {"test": {"eye": {"region": [[1, "shut"], [2, null]]}}}})");
    const auto shown = [&](float time, Index skin) {
        std::string names;
        for (const PosedSlot& slot : poseAt(skeleton, time, skin)) {
            // Region numbers are looked up in the skin, as the same number can stand for another
            // symbol there.
            names += skeleton.skins[skin].symbols[slot.region] + ' ';
        }
        return names;
    };
    // Before its first region key a slot shows its own region; the first key is not applied early.
    EXPECT_EQ(shown(0, 0), "eye ");
    EXPECT_EQ(shown(0, 1), "eye hat ");
    EXPECT_EQ(shown(1, 0), "shut ");
    // The eye is shut by now, and winter has nothing to draw for that.
    EXPECT_EQ(shown(1, 1), "hat ");
    EXPECT_EQ(shown(2, 0), "");
}

TEST(PoseTest, ClipsAreOffsetRepeatedCutAndHeld) {
    const struct {
        std::string test;
        float duration;
        std::vector<std::pair<float, float>> xByTime;
    } cases[] = {
        {R"("play": [{"clip": "slide", "at": 1, "repeat": 2}])", 3, {{0.5, 0}, {2.5, 5}, {3, 10}}},
        {R"("duration": 4, "play": [{"clip": "slide", "speed": 2}])", 4, {{0.25, 5}, {1, 0}}},
        {R"("duration": 4, "play": [{"clip": "slide", "hold": true}])", 4, {{2.5, 10}}},
        {R"("duration": 4, "play": [{"clip": "slide", "repeat": true}])", 4, {{3.5, 5}, {4, 10}}},
        {R"("play": [{"clip": "slide", "repeat": true, "until": 1.5}])", 1.5, {{1.5, 5}}},
        {R"("play": ["slide", {"clip": "slide", "at": 1}])", 2, {{1, 0}, {1.5, 5}}},
        {R"("play": ["slide"], "dot": {"move": [[0, 100, 0]]})", 1, {{0.5, 105}}},
    };
    for (const auto& [test, duration, xByTime] : cases) {
        SCOPED_TRACE(test);
        const SkeletonData skeleton = dotWith(R"("test": {)" + test + R"(},
            "slide": {"dot": {"move": [[0, 0, 0], [1, 10, 0, "linear"]]}})");
        // "test" is declared before "slide" and therefore has the index 0.
        EXPECT_EQ(skeleton.animations[0].duration, duration);
        for (const auto& [time, x] : xByTime) {
            EXPECT_NEAR(dotX(skeleton, time), x, 0.01) << "at " << time;
        }
    }
}

TEST(PoseTest, FaultsInTheFileAreNamed) {
    const auto animated = [](const std::string& animation) {
        return R"({"slots": {"a": {}}, "animations": {"x": )" + animation + "}}";
    };
    // The texts must point to the fault, by naming the key or the missing parent. Parents that
    // form a ring and an animation that plays itself are caught while parsing, so evaluation need
    // not guard against them.
    const std::pair<std::string, const char*> cases[] = {
        {"[]", "expected an object"},
        {R"({"slots": {"a": {"trun": 1}}})", R"("a": unknown key "trun")"},
        {R"({"slots": {"a": {"at": [1e30, 0]}}})", "expected a number"},
        {R"({"slots": {"a": {"color": "#12345g"}}})", "#rrggbb"},
        {R"({"slots": {"a": {"parent": "b"}}})", R"(no bone or slot is named "b")"},
        {R"({"slots": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "ring"},
        {animated(R"({"a": {"turn": [[1, 0], [0, 0]]}})"), "order of time"},
        {animated(R"({"a": {"turn": []}})"), "needs keys"},
        {animated(R"({"a": {"move": [[0, 1]]}})"), "not a move key"},
        {animated(R"({"a": {"turn": [[0, 1, "wild"]]}})"), "unknown ease"},
        {animated(R"({"play": ["x"]})"), "without end"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { SkeletonData::parse(fault.first); },
                    ThrowsMessage<std::exception>(HasSubstr(fault.second)));
    }
}

} // namespace
} // namespace engine::skeleton
