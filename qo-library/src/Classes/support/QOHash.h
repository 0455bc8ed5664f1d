#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qo {

namespace crc {

/// The register of a CRC-32 after it has taken in one more byte.
std::uint32_t advance(std::uint32_t remainder, unsigned char byte);

/// The CRC-32 (reflected polynomial 0xEDB88320) of a range of bytes.
template <class Iterator>
unsigned int crc(Iterator first, Iterator last) {
    std::uint32_t remainder = 0xFFFFFFFF;
    for (; first != last; ++first) {
        remainder = advance(remainder, static_cast<unsigned char>(*first));
    }
    return ~remainder;
}

} // namespace crc

namespace sha1 {

constexpr std::size_t DigestSize = 20;

/// Writes the `DigestSize` bytes of the SHA-1 digest of `size` bytes at `data`.
void calc(const void* data, int size, unsigned char* digest);

/// Writes a digest as 40 lower-case hexadecimal digits and a terminating NUL.
void convertByteToHexString(const unsigned char* digest, char* text);

} // namespace sha1

/// The CRC-32 of the text as exactly 8 lower-case hexadecimal digits.
std::string generateCrc(std::string_view text);

/// The SHA-1 digest of the text as 40 lower-case hexadecimal digits.
std::string generateSha1(std::string_view text);

} // namespace qo
