/*
 * Computes CRC-32 and SHA-1 and writes both as hexadecimal text. The CRC takes one table lookup
 * per byte. SHA-1 first makes a padded copy of the whole message, then `absorb` folds it into a
 * five-word state block by block, in order, since each block starts from the state the last one
 * left.
 */
#include "support/QOHash.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace qo {
namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";

// Each entry is what eight single-bit steps make of a byte. For 128, seven shifts leave 1, and the
// eighth turns that into the polynomial itself.
constexpr auto CrcTable = [] {
    constexpr std::uint32_t Polynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t remainder = byte;
        for (int bit = 0; bit < 8; ++bit) {
            remainder = (remainder >> 1) ^ ((remainder & 1) != 0 ? Polynomial : 0);
        }
        table[byte] = remainder;
    }
    return table;
}();

constexpr std::size_t BlockSize = 64;
constexpr std::size_t LengthFieldSize = 8;
constexpr std::size_t RoundCount = 80;

using Sha1State = std::array<std::uint32_t, 5>;

/// The message, a 1 bit, zeros and the length in bits: a whole number of blocks.
std::vector<unsigned char> pad(const unsigned char* data, std::size_t size) {
    // Leaves room for the 0x80 byte and the length: 55 bytes fit one block (55 + 1 + 8 = 64),
    // while 56 need two.
    std::vector<unsigned char> message(((size + LengthFieldSize) / BlockSize + 1) * BlockSize);
    std::copy_n(data, size, message.begin());
    message[size] = 0x80;
    const std::uint64_t bitCount = std::uint64_t{size} * 8;
    for (std::size_t i = 0; i < LengthFieldSize; ++i) {
        // The length is stored with its highest byte first, so the loop fills it from the end.
        message[message.size() - 1 - i] = static_cast<unsigned char>(bitCount >> (8 * i));
    }
    return message;
}

std::array<std::uint32_t, RoundCount> expand(const unsigned char* block) {
    std::array<std::uint32_t, RoundCount> words{};
    for (std::size_t i = 0; i < BlockSize; ++i) {
        // Four bytes make a word, the first one highest: 61 62 63 80 becomes 0x61626380.
        words[i / 4] = (words[i / 4] << 8) | block[i];
    }
    for (std::size_t i = BlockSize / 4; i < RoundCount; ++i) {
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);
    }
    return words;
}

/// The logical function of a round plus its constant (FIPS 180-1, sections 5 and 6).
std::uint32_t mix(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (round / 20) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5A827999;
    case 1:
        return (b ^ c ^ d) + 0x6ED9EBA1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    default:
        return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

void absorb(Sha1State& state, const unsigned char* block) {
    const auto words = expand(block);
    Sha1State working = state;
    for (std::size_t round = 0; round < RoundCount; ++round) {
        // The names are copies, so they keep the old values while `working` is replaced. The sums
        // wrap at 32 bits, as the algorithm requires.
        const auto [a, b, c, d, e] = working;
        const std::uint32_t next = std::rotl(a, 5) + mix(round, b, c, d) + e + words[round];
        working = {next, a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] += working[i];
    }
}

} // namespace

std::uint32_t crc::advance(std::uint32_t remainder, unsigned char byte) {
    // The low byte picks the entry, which stands for eight steps at once; the other 24 bits just
    // move down.
    return CrcTable[(remainder ^ byte) & 0xFF] ^ (remainder >> 8);
}

void sha1::calc(const void* data, int size, unsigned char* digest) {
    Sha1State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    // A negative size counts as 0 and gives the digest of the empty message.
    const auto message = pad(static_cast<const unsigned char*>(data), std::max(size, 0));
    for (std::size_t offset = 0; offset < message.size(); offset += BlockSize) {
        absorb(state, &message[offset]);
    }
    for (std::size_t i = 0; i < DigestSize; ++i) {
        // Takes each word's highest byte first, with shifts of 24, 16, 8 and 0.
        digest[i] = static_cast<unsigned char>(state[i / 4] >> (24 - 8 * (i % 4)));
    }
}

// The text needs room for 41 characters. The high half of each byte comes first.
void sha1::convertByteToHexString(const unsigned char* digest, char* text) {
    for (std::size_t i = 0; i < DigestSize; ++i) {
        *text++ = HexDigits[digest[i] >> 4];
        *text++ = HexDigits[digest[i] & 0xF];
    }
    *text = '\0';
}

std::string generateCrc(std::string_view text) {
    std::uint32_t checksum = crc::crc(text.begin(), text.end());
    std::string digits(2 * sizeof checksum, '0');
    // Filled from the last digit backwards, always eight times, so leading zeros stay: 0x1F gives
    // 0000001f.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        *digit = HexDigits[checksum & 0xF];
        checksum >>= 4;
    }
    return digits;
}

std::string generateSha1(std::string_view text) {
    std::array<unsigned char, sha1::DigestSize> digest{};
    // The extra character holds the NUL, at which the conversion to a string on return stops.
    std::array<char, 2 * sha1::DigestSize + 1> digits{};
    sha1::calc(text.data(), static_cast<int>(text.size()), digest.data());
    sha1::convertByteToHexString(digest.data(), digits.data());
    return digits.data();
}

} // namespace qo
