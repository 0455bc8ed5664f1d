#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Collects the log while it lives. In a test, an error or assertion line that was not taken by the
/// end fails the test:
///
///     EXPECT_EQ(capturedLog().take("missing.png"), 1);
///     EXPECT_EQ(capturedLog().take("function:loadTexture"), 1);
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// Removes the warnings and errors whose "[tag] text" contains `part`, and counts them.
    int take(std::string_view part = {});

    /// Removes the debug lines of a tag, and returns their texts.
    std::vector<std::string> takeDebug(std::string_view tag);

    /// The errors not taken so far, as "[tag] text".
    std::vector<std::string> errors() const;

private:
    struct Line {
        engine::log::Level level;
        std::string tag;
        std::string text;

        std::string full() const { return "[" + tag + "] " + text; }
    };

    void add(Line line);

    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

/// The one that is collecting now.
CapturedLog& capturedLog();

} // namespace support
