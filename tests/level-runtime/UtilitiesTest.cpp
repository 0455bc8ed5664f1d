/*
 * Checks the helpers below the level loader one at a time: reading values in brace notation,
 * splitting paths, crossing segments, copying dictionaries, choosing a device and converting
 * angles between nodes. Most cases are tables of input and expected result, with stress on
 * malformed, empty or null input, for which a zero or empty value is expected. Devices need the
 * engine fixture, since the choice depends on the Director's content scale.
 */
#include "base/LHDevice.h"
#include "base/LHDictionary.h"
#include "base/LHUtils.h"
#include "base/LHValue.h"
#include "engine/scene/Director.h"
#include "nodes/LHNodeTransform.h"
#include "support/EngineTest.h"

#include <cmath>
#include <limits>

using namespace engine;

TEST(LevelDictionary, ReadsTheBraceNotationAndZeroForAnythingElse) {
    const auto holding = [](Value value) { return LHDictionary(ValueMap{{"key", value}}); };
    EXPECT_EQ(holding("{-1.5, 2e1}").pointForKey("key"), (Vec2{-1.5F, 20}));
    EXPECT_EQ(holding("{{1, 2}, {3, 4}}").rectForKey("key"), (Rect{{1, 2}, {3, 4}}));
    // Colours are {{r,g},{b,a}} from 0 to 1. A half gives 127.5, cut to 127, and parts outside the
    // range are clamped, so 7 becomes 255 and -1 becomes 0.
    EXPECT_EQ(holding("{{1,0.5},{0,1}}").colorForKey("key"), (Color3{255, 127, 0}));
    EXPECT_EQ(holding("{{7,-1},{0,1}}").colorForKey("key"), (Color3{255, 0, 0}));
    // One bad part spoils the whole point, which is why "{1,x}" does not give {1,0}. 1e30 would
    // fit a float but is refused too.
    for (const char* bad : {"", "{1", "{1,2", "1,2", "{1,x}", "{nan,1}", "{1,inf}", "{1e30,1}"}) {
        EXPECT_EQ(holding(bad).pointForKey("key"), Vec2()) << bad;
    }
    EXPECT_EQ(holding(1e300).floatForKey("key"), 0);
}

TEST(LevelUtils, SplitsPaths) {
    // A trailing slash belongs to the last component. In each row folder and last part joined
    // together give the path again.
    const char* const cases[][3] = {{"a/b/c.png", "a/b/", "c.png"},
                                    {"a/b/", "a/", "b/"},
                                    {"b/", "", "b/"},
                                    {"c.png", "", "c.png"},
                                    {"", "", ""}};
    for (const auto& [path, folder, last] : cases) {
        EXPECT_EQ(LHUtils::removeLastPathComponent(path), folder);
        EXPECT_EQ(LHUtils::getLastPathComponent(path), last);
    }
}

TEST(LevelUtils, SegmentsCrossOnlyWithinTheirEndsAndAlsoWhenAxisAligned) {
    using LHUtils::LHLinesIntersection;
    EXPECT_EQ(LHLinesIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0})->point, (Vec2{1, 1}));
    EXPECT_EQ(LHLinesIntersection({0, 0}, {2, 0}, {2, 0}, {3, 5})->point, (Vec2{2, 0}));
    // The first pair is parallel. In the second the lines meet at {1.5,1.5}, before the other
    // segment begins at x = 2.
    EXPECT_FALSE(LHLinesIntersection({0, 0}, {2, 2}, {1, 0}, {3, 2}));
    EXPECT_FALSE(LHLinesIntersection({0, 0}, {2, 2}, {3, 0}, {2, 1}));
    // On a level or upright segment rounding can push the meeting point just outside a range of no
    // width; many uneven heights make that likely to show.
    for (float y = 100.1F; y < 200; y += 0.37F) {
        EXPECT_TRUE(LHLinesIntersection({3.3F, y}, {411.7F, y}, {217.3F, 91.1F}, {217.3F, 233.9F}));
    }
}

TEST(LevelUtils, PicksTheSmallerAndTheLargerByOneComparison) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float cases[][4] = {{1, 2, 1, 2}, {2, 1, 1, 2}, {-3, -3, -3, -3}};
    for (const auto& [first, second, smaller, larger] : cases) {
        EXPECT_EQ(LHUtils::fmin(first, second), smaller) << first << " " << second;
        EXPECT_EQ(LHUtils::fmax(first, second), larger) << first << " " << second;
    }
    // Where the comparison fails, the smaller is the first and the larger the second.
    EXPECT_TRUE(std::isnan(LHUtils::fmin(nan, 1)));
    // Unlike the standard fmin and fmax, which prefer the number to a NaN, the result here depends
    // on the order of the arguments.
    EXPECT_EQ(LHUtils::fmin(1, nan), 1);
    EXPECT_TRUE(std::isnan(LHUtils::fmax(1, nan)));
    EXPECT_EQ(LHUtils::fmax(nan, 1), 1);
}

TEST(LevelUtils, CopiesDictionariesAndArraysDownToTheirLeaves) {
    const Value leaves = ValueMap{{"name", "a"}, {"count", 2}, {"ratio", 0.5}, {"on", true}};
    const Value nested = ValueMap{{"leaves", leaves}, {"list", ValueVector{"first", leaves}}};
    const LHDictionary dictionary(nested);
    EXPECT_EQ(Value(LHUtils::Dictionary_To_ValueMap(&dictionary)), nested);
    EXPECT_TRUE(LHUtils::Dictionary_To_ValueMap(nullptr).empty());

    // Copying an array ends at the first null value, so the 4 behind it is lost.
    const LHArray gapped(ValueVector{1, "two", Value(), 4});
    EXPECT_EQ(LHUtils::Array_To_ValueVector(&gapped), (ValueVector{1, "two"}));
    EXPECT_TRUE(LHUtils::Array_To_ValueVector(nullptr).empty());
}

TEST(LevelValue, HoldsWhatItWasGivenAndZeroForTheRest) {
    const LHValue* point = LHValue::create(Vec2{1, 2});
    EXPECT_EQ(point->point, (Vec2{1, 2}));
    EXPECT_EQ(point->color, (Color4F{0, 0, 0, 0}));
    const LHValue* color = LHValue::create(Color4F{0.5F, 0.25F, 1, 1});
    EXPECT_EQ(color->color, (Color4F{0.5F, 0.25F, 1, 1}));
    EXPECT_EQ(color->point, Vec2());
}

class LevelDevices : public support::EngineTest {};

TEST_F(LevelDevices, AreChosenByContentScaleAndPositionsByFrameSize) {
    std::vector<LHDevice> devices;
    for (const char* suffix : {"sd", "hd", "ipadhd"}) {
        devices.emplace_back(LHDictionary(ValueMap{{"suffix", suffix}}));
    }
    const std::pair<float, const char*> choices[] = {
        {1, "sd"}, {1.5F, "sd"}, {2, "hd"}, {4, "ipadhd"}};
    // A scale of 1.5 has no device of its own and still takes "sd". The size of {1,1} has no say
    // in the choice.
    for (const auto& [scale, suffix] : choices) {
        Director::instance().setContentScale(scale);
        EXPECT_EQ(LHDevice::deviceFromArrayWithSize(devices, {1, 1})->suffix, suffix) << scale;
        EXPECT_EQ(LHDevice::currentDeviceFromArray(devices)->suffix, suffix) << scale;
    }

    const LHDictionary positions(ValueMap{{"2048x1536", "{0.5,0.25}"}, {"general", "{1,1}"}});
    // The fraction of 2048.9 is dropped to form the key "2048x1536". A size without a key gives an
    // empty string; "general" does not step in.
    EXPECT_EQ(LHDevice::devicePosition(positions, {2048.9F, 1536}), "{0.5,0.25}");
    EXPECT_EQ(LHDevice::devicePosition(positions, {1136, 640}), "");
}

TEST(LevelNodeTransform, CarriesAnglesAndScalesThroughTheAncestors) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setRotation(-40);
    parent->setScale(2);
    child->setRotation(10);

    // These two take the ancestors' angle alone into account: 10 - 40 = -30, and back again.
    EXPECT_EQ(LHNodeTransform::globalAngleFromLocalAngle(child, 10), -30);
    EXPECT_EQ(LHNodeTransform::localAngleFromGlobalAngle(child, -30), 10);
    // These two also count the child's own 10, so its axes stand at -30 in the world. The world
    // angle is brought into a full turn, 330, and 15 seen from the child is 15 + 30 = 45.
    EXPECT_NEAR(LHNodeTransform::convertToWorldAngle(child, 0), 330, 0.001);
    EXPECT_NEAR(LHNodeTransform::convertToNodeAngle(child, 15), 45, 0.001);
    EXPECT_EQ(LHNodeTransform::convertToWorldScale(child, {3, -1}), (Vec2{6, -2}));
}
