/*
 * Decodes UTF-8 by the leading ones of each byte: none marks a single-byte code, one a
 * continuation, and more announce the length of a sequence.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr int LongestSequence = 4;
constexpr int BitsPerContinuation = 6;

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

/// The bits after the byte's leading ones and the zero that ends them.
char32_t payload(char byte) {
    return static_cast<unsigned char>(byte) & (0x7FU >> leadingOnes(byte));
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (std::size_t next = 0; next < text.size();) {
        const int announced = leadingOnes(text[next]);
        char32_t code = payload(text[next++]);
        int length = 1;
        // A byte that is no continuation is left unread, so a sequence that breaks off costs one
        // replacement and decoding resumes at that byte.
        for (; length < announced && next < text.size() && leadingOnes(text[next]) == 1; ++length) {
            // For the bytes C3 A9 the payloads 3 and 0x29 join to 0xE9.
            code = code << BitsPerContinuation | payload(text[next++]);
        }
        // A stray continuation announces 1, which `length > 1` turns away.
        const bool isWhole = length == announced && length > 1 && length <= LongestSequence;
        codes += announced == 0 || isWhole ? code : Replacement;
    }
    return codes;
}

std::string_view firstSequenceOf(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && leadingOnes(text[length]) == 1) {
        ++length;
    }
    return text.substr(0, length);
}

} // namespace engine
