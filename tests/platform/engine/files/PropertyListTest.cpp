/*
 * Writes values as property list text and reads them back, feeds the parser malformed texts, and
 * checks the conversions of Value. A parse that fails gives a none value and one log line that
 * carries the name passed in, so callers can go on without handling errors.
 */
#include "engine/files/PropertyList.h"

#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace engine;

TEST(PropertyList, WhatIsWrittenReadsBackWithItsTypes) {
    // The entries are easy to lose on the way: 2.0 must not come back as an integer, and a single
    // blank, an empty text and an empty map must survive.
    const Value original = ValueMap{
        {"integer", -3}, {"whole real", 2.0},
        {"real", 0.1},   {"<markup> & key", "a <b> & \"c\" ∞"},
        {"blank", " "},  {"nested", ValueVector{true, false, "", ValueMap{}, ValueVector{7}}},
    };
    EXPECT_EQ(parsePropertyList(formatPropertyList(original), "test"), original);
}

TEST(PropertyList, MalformedTextsGiveOneLineAndNothing) {
    // Nests 100,000 arrays, enough to exhaust the stack of a parser that recurses without a depth
    // limit.
    std::string deep = "<plist>";
    for (const char* tag : {"<array>", "</array>"}) {
        for (int level = 0; level < 100'000; ++level) {
            deep += tag;
        }
    }
    const std::string texts[] = {
        "",
        "<plist><dict><key>a</key><integer>1</inte",
        "<html/>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><true/><true/></dict></plist>",
        "<plist><integer>1x</integer></plist>",
        "<plist><real>nan</real></plist>",
        deep + "</plist>",
    };
    for (const std::string& text : texts) {
        // Shortened because the nested text is about 1.5 million characters long.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_TRUE(parsePropertyList(text, "bad.plist").isNone());
        EXPECT_EQ(support::capturedLog().take("bad.plist"), 1);
    }
    EXPECT_TRUE(readPropertyList("missing.plist").isNone());
    EXPECT_EQ(support::capturedLog().take("missing.plist"), 1);
}

TEST(Value, ConversionsNeverFail) {
    // Leading blanks are skipped, reading stops at the first character that does not fit, and the
    // fraction is cut toward zero.
    EXPECT_EQ(Value(" -12.9 apples").asInt(), -12);
    EXPECT_EQ(Value(1e30).asInt(), std::numeric_limits<int>::max());
    EXPECT_FALSE(Value("false").asBool());
    // Looking up a key in a number gives an empty value, so lookups can be chained.
    EXPECT_TRUE(Value(5)["no"]["such"].asVector().empty());
}

} // namespace
