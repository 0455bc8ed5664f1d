#pragma once

#include <string>

namespace levelcheck {

/// Draws the levels as they begin, each with the paths of its solution and its numbered taps, into
/// one PNG file. It sets up the process's `Table`.
bool drawContactSheet(int firstLevel, int lastLevel, const std::string& path);

} // namespace levelcheck
