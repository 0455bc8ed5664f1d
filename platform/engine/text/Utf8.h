#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The code points of a UTF-8 text; each malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
