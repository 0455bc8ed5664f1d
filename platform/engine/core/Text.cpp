/*
 * Formats in two passes, one to measure and one to write.
 */
#include "engine/core/Text.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    if (length <= 0) {
        // A negative length is a formatting error, which gives an empty string too.
        return {};
    }

    std::string text(static_cast<std::size_t>(length), '\0');
    // The first pass used up the arguments, so they are started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
