/*
 * Exercises typed entries of the shared KeyValueStore and the helpers that read and describe
 * nested maps. An entry joins a key, a default and optional key arguments. What is written through
 * it is read back through the entry or from the store under the composed key. The tests use
 * different keys for what they store, so they do not depend on one another's order.
 */
#include "data/QODataInfo.h"
#include "data/QOValueMap.h"
#include "engine/files/KeyValueStore.h"

#include <gtest/gtest.h>

namespace {
enum class Side { Left, Right };
enum class Answer { None, Later, Never };
} // namespace

// Has to precede the first use of DataInfo<Side>, as C++ demands of an explicit specialization.
template <>
struct qo::StoredAs<Side> {
    using Type = bool;
};

namespace qo {
namespace {

using engine::KeyValueStore;
using engine::ValueMap;

TEST(DataInfo, CountsOnFromItsDefault) {
    const DataInfo<int> counter("Counter", 10);
    // Nothing is stored yet, so add starts from the default: 10 - 3 = 7. The postfix increment
    // then returns 7 and stores 8.
    counter.add(-3);
    EXPECT_EQ(counter++, 7);
    EXPECT_EQ(KeyValueStore::instance().getInt("Counter"), 8);
}

TEST(DataInfo, JoinsItsArgumentsToTheKey) {
    const DataInfo<float, std::string, int> speed("K", 1.5F);
    speed.set(0.25F, "", -7);
    EXPECT_EQ(KeyValueStore::instance().getFloat("K______-7"), 0.25F);
    EXPECT_EQ(speed.at("", -7).get(), 0.25F);
    // A different sign makes a different key, which was not written and so gives the default.
    EXPECT_EQ(speed.at("", 7).get(), 1.5F);
    // 2 to the 40th does not fit in 32 bits, so the key would differ if the argument were narrowed
    // on the way.
    EXPECT_EQ((DataInfo<bool, unsigned long long>("K").at(1ULL << 40).getKey()),
              "K___1099511627776");
}

TEST(DataInfo, StoresEnumerationsAsIntegersUnlessDeclaredBoolean) {
    const DataInfo<Answer> answer("Answer");
    const DataInfo<Side> side("Side");
    answer.set(Answer::Never);
    // 2 names no enumerator. Stored as a bool it becomes true, which reads back as 1, the value of
    // Right.
    side.set(static_cast<Side>(2));
    EXPECT_EQ(answer.get(), Answer::Never);
    EXPECT_EQ(side.get(), Side::Right);
}

TEST(ValueMap, MissingKeysReadAsTheDefault) {
    const ValueMap map{{"zero", 0}, {"levels", ValueMap{{"1", ValueMap{{"score", 7}}}}}};
    EXPECT_EQ(getValue<int>(map, "levels", std::string("1"), "score"), 7);
    // The path already ends at its first key, and the key after it must do no harm.
    EXPECT_EQ(getValue<int>(map, "absent", "1"), 0);
    EXPECT_EQ(getValue<ValueMap>(map, "levels").size(), 1U);
    EXPECT_EQ((getValue<int, -1>(map, "absent")), -1);
    // A stored zero is a value, not a gap, so the default of -1 must not replace it.
    EXPECT_EQ((getValue<int, -1>(map, "zero")), 0);
}

TEST(ValueMap, DescriptionIsOrderedAndLeavesOutHashes) {
    // Keys are sorted by their bytes, which puts H before h and é last. Fractions and booleans add
    // their key alone, and just the exact key hash is left out, in inner maps too.
    const std::pair<ValueMap, const char*> cases[] = {
        {{{"b", 12}, {"a", ValueMap{{"y", "x"}, {"hash", "0"}}}, {"hash", "f00"}}, "ayxb12"},
        {{{"speed", 0.5}, {"on", true}, {"n", -3}}, "n-3onspeed"},
        {{{"é", 1}, {"hashes", 2}, {"Hash", 3}}, "Hash3hashes2é1"},
    };
    for (const auto& [map, description] : cases) {
        EXPECT_EQ(getDescription(map), description);
    }
}

} // namespace
} // namespace qo
