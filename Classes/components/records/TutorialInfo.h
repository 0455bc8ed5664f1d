#pragma once

#include "support/QONonCopyable.h"

#include <functional>
#include <string>
#include <vector>

/// One page of the built-in tutorial. The records are the constants of `GameState::Tutorial`.
struct TutorialInfo : qo::NonCopyable {
    using References = std::vector<std::reference_wrapper<const TutorialInfo>>;

    /// Every record, in the order in which the pages of one level are shown.
    static const References List;

    TutorialInfo(unsigned long long flag, int level, float x, float y, std::string skeletonFile,
                 std::string atlasFile, std::string animationName, std::string text);

    operator unsigned long long() const { return flag; }

    /// Its flag in a `GameState`.
    const unsigned long long flag;
    const int level;
    /// Where the animation stands, in fractions of the page.
    const float x;
    const float y;
    const std::string skeletonFile;
    const std::string atlasFile;
    const std::string animationName;
    const std::string text;
};
