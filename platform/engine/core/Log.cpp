/*
 * Routes log text either to an installed sink or to the standard streams. The three level
 * functions share one formatted path, while raw printing has its own because it adds nothing to
 * the text. Both paths hold one mutex for the whole write, so output from different threads does
 * not interleave, and a sink runs under that lock.
 */
#include "engine/core/Log.h"

#include "engine/core/Text.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
    // Read once, when the first use of the log creates the output; later changes to the
    // environment have no effect.
    const bool showsDebugLines = std::getenv("HOLLO_DEBUG") != nullptr;
};

Output& output() {
    // Never destroyed: other threads may still log while the process exits.
    static auto* instance = new Output;
    return *instance;
}

const char* nameOf(Level level) {
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Warning:
        return "warning";
    case Level::Error:
        break;
    }
    return "error";
}

void write(Level level, std::string_view tag, std::string_view text) {
    Output& out = output();
    const std::scoped_lock lock(out.mutex);
    if (out.sink) {
        out.sink(level, tag, text);
    } else if (level != Level::Debug || out.showsDebugLines) {
        // `%s` needs a terminating null, which a string view does not promise, hence the copies.
        std::fprintf(stderr, "%s [%s] %s\n", nameOf(level), std::string(tag).c_str(),
                     std::string(text).c_str());
    }
}

/// "../Classes/utils/TimeScale.cpp" is the module "Classes/utils/TimeScale".
std::string moduleOf(std::string_view file) {
    constexpr std::string_view ParentFolder = "../";
    while (file.starts_with(ParentFolder)) {
        file.remove_prefix(ParentFolder.size());
    }
    return std::string(file.substr(0, file.rfind('.')));
}

} // namespace

void debug(std::string_view tag, std::string_view text) {
    write(Level::Debug, tag, text);
}

void warning(std::string_view tag, std::string_view text) {
    write(Level::Warning, tag, text);
}

void error(std::string_view tag, std::string_view text) {
    write(Level::Error, tag, text);
}

void print(Level level, std::string_view tag, std::string_view text) {
    Output& out = output();
    const std::scoped_lock lock(out.mutex);
    if (out.sink) {
        out.sink(level, tag, text);
    } else {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

// The mutex is not recursive, so a sink must not call this either: it would lock what its own
// caller holds.
void setSink(Sink sink) {
    const std::scoped_lock lock(output().mutex);
    output().sink = std::move(sink);
}

bool check(bool holds, std::string_view file, const char* function, int line,
           std::string_view detail) {
    if (!holds) {
        std::string text = format("%s function:%s line:%d", moduleOf(file).c_str(), function, line);
        if (!detail.empty()) {
            text += ' ';
            text += detail;
        }
        error(AssertionTag, text);
    }
    return holds;
}

} // namespace engine::log
