/*
 * Puts itself in place as the engine's log sink, keeps the lines, and lets tests take out the ones
 * they expect. Lines arrive through add, and the readers share a mutex with it, so logging from
 * another thread does not disturb them. Constructor and destructor also set the pointer behind
 * capturedLog.
 */
#include "support/CapturedLog.h"

#include <cstdio>
#include <cstdlib>

namespace support {
namespace {

using engine::log::Level;

CapturedLog* current = nullptr;

} // namespace

CapturedLog::CapturedLog() {
    current = this;
    engine::log::setSink([this](Level level, std::string_view tag, std::string_view text) {
        add({level, std::string(tag), std::string(text)});
    });
}

CapturedLog::~CapturedLog() {
    // The sink captures this object, so it is removed before the lines and the mutex are
    // destroyed.
    engine::log::setSink({});
    current = nullptr;
}

int CapturedLog::take(std::string_view part) {
    const std::scoped_lock lock(mutex_);
    // An empty part is found in every line, so the default takes all lines that are not debug
    // ones.
    return static_cast<int>(std::erase_if(lines_, [&](const Line& line) {
        return line.level != Level::Debug && line.full().find(part) != std::string::npos;
    }));
}

std::vector<std::string> CapturedLog::takeDebug(std::string_view tag) {
    const std::scoped_lock lock(mutex_);
    const auto matches = [&](const Line& line) {
        return line.level == Level::Debug && line.tag == tag;
    };
    std::vector<std::string> texts;
    // The texts are copied in the order of logging before erase_if removes their lines.
    for (const Line& line : lines_) {
        if (matches(line)) {
            texts.push_back(line.text);
        }
    }
    std::erase_if(lines_, matches);
    return texts;
}

std::vector<std::string> CapturedLog::errors() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> errors;
    for (const Line& line : lines_) {
        if (line.level == Level::Error) {
            errors.push_back(line.full());
        }
    }
    return errors;
}

void CapturedLog::add(Line line) {
    // Shown at once, because a crash may follow.
    static const bool showsDebugLines = std::getenv("HOLLO_DEBUG") != nullptr;
    if (line.level != Level::Debug || showsDebugLines) {
        std::fprintf(stderr, "log: %s\n", line.full().c_str());
    }
    // The lock is taken only after printing, so slow output does not hold up the readers.
    const std::scoped_lock lock(mutex_);
    lines_.push_back(std::move(line));
}

CapturedLog& capturedLog() {
    // Needs a living CapturedLog, because the pointer is null before the first and after the last.
    return *current;
}

} // namespace support
