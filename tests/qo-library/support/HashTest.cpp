/*
 * Compares the CRC-32 and SHA-1 helpers with known digests, written as lowercase hexadecimal text.
 */
#include "support/QOHash.h"

#include <gtest/gtest.h>

namespace qo {
namespace {

TEST(Hash, CrcMatchesTheCheckValuesAndKeepsLeadingZeros) {
    EXPECT_EQ(generateCrc(""), "00000000");
    EXPECT_EQ(generateCrc("123456789"), "cbf43926");
    // This checksum starts with a zero digit, which a plain number format would drop.
    EXPECT_EQ(generateCrc("c"), "06b9df6f");
    EXPECT_EQ(generateCrc("\xFF\xFF\xFF\xFF"), "ffffffff");
}

TEST(Hash, Sha1MatchesTheStandardsVectorsAndThePaddingBoundaries) {
    // SHA-1 adds one marker byte and eight length bytes to blocks of 64. So 55 bytes just fit one
    // block, while the 56 letters need a second.
    const std::pair<std::string, const char*> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string(55, '\xE9'), "db1dcbd965053b8332c4895768eb68e8b4114424"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(generateSha1(text), digest) << text.size() << " bytes";
    }
}

} // namespace
} // namespace qo
