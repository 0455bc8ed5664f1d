#pragma once

#include <functional>
#include <string_view>

/// The log, safe on any thread. Warnings and errors go to standard error; debug lines only when
/// the environment variable HOLLO_DEBUG is set; printed lines to standard output.
namespace engine::log {

enum class Level { Debug, Warning, Error };

/// The tag of the lines that `ENGINE_ASSERT` writes.
constexpr std::string_view AssertionTag = "assert";

void debug(std::string_view tag, std::string_view text);
void warning(std::string_view tag, std::string_view text);
void error(std::string_view tag, std::string_view text);
/// For a module whose lines have a form of their own: writes `text` as it stands, line breaks
/// included, to standard output. A sink receives it as a line of `level` under `tag`.
void print(Level level, std::string_view tag, std::string_view text);

/// Receives every line, debug lines included, in place of standard error. It must not log.
using Sink = std::function<void(Level level, std::string_view tag, std::string_view text)>;

/// An empty sink restores standard error.
void setSink(Sink sink);

/// Writes the assertion line unless `holds`, and returns `holds`. A `detail` ends the line.
bool check(bool holds, std::string_view file, const char* function, int line,
           std::string_view detail = {});

} // namespace engine::log

/// Reports a broken expectation and carries on. It yields the condition, so that a caller can
/// write `if (!ENGINE_ASSERT(node)) { return; }`.
#define ENGINE_ASSERT(condition)                                                                   \
    ::engine::log::check(static_cast<bool>(condition), __FILE__, __func__, __LINE__)
