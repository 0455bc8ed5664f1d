#pragma once

#include "engine/core/Geometry.h"

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake::levels {

/// A fault in a level's source.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a level's source: words, numbers and points in order, and `key=value` options.
/// Reading a value uses it up, so that `finish` can refuse what nobody asked for. Every reader
/// throws `SourceError` when the line does not hold what it expects.
class Statement {
public:
    /// Everything from a `#` on is a comment.
    explicit Statement(std::string_view line);

    bool hasMore() const { return !values_.empty(); }
    bool nextIsPoint() const;

    std::string word();
    float number();
    float positiveNumber();
    engine::Vec2 point();
    /// Whether the word stands anywhere in the rest of the line.
    bool flag(std::string_view name);

    std::optional<std::string> wordOption(std::string_view key);
    std::optional<float> numberOption(std::string_view key);
    std::optional<engine::Vec2> pointOption(std::string_view key);

    void finish() const;

private:
    std::string next(std::string_view expected);

    std::deque<std::string> values_;
    std::map<std::string, std::string, std::less<>> options_;
};

/// Reads "X,Y".
engine::Vec2 parsePoint(std::string_view text);

} // namespace bake::levels
