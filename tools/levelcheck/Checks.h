#pragma once

#include "Table.h"
#include "Verdict.h"

namespace levelcheck {

enum class Thoroughness {
    /// The solution is played once.
    Quick,
    Full,
};

/// Plays the level in every way that docs/levels.md lists.
Verdict checkLevel(Table& table, int level, Thoroughness thoroughness);

/// "won with 3 stars at 6.2 s" and the like.
std::string describe(const support::PlayResult& result);

} // namespace levelcheck
