#pragma once

#include "engine/core/Log.h"

#include <exception>

namespace engine {

/// Runs one piece of a frame's work. An exception that nobody caught is logged here, so that it
/// costs the game that piece only.
template <class Work>
void runGuarded(const Work& work) {
    try {
        work();
    } catch (const std::exception& exception) {
        log::error("uncaught", exception.what());
    }
}

} // namespace engine
