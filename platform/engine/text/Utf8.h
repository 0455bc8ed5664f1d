#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of a UTF-8 text; each malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

/// The bytes of the first code point of a text that is not empty.
std::string_view firstSequenceOf(std::string_view text);

} // namespace engine
