#pragma once

#include "engine/core/Log.h"
#include "support/QOToString.h"

namespace qo {

/// The tag of the library's lines in the log.
constexpr std::string_view LogTag = "QO Library";

template <class... Pieces>
void logDebug(const Pieces&... pieces) {
    engine::log::debug(LogTag, toString(pieces...));
}

template <class... Pieces>
void logError(const Pieces&... pieces) {
    engine::log::error(LogTag, toString(pieces...));
}

} // namespace qo
