/*
 * Splits a line into two stores that are emptied separately: plain tokens wait in a queue and are
 * taken from the front, while options sit in a map and are taken by key. The typed readers fetch
 * text from these and hand it to one strict number parser. A caller reads what it knows first and
 * calls `finish` last, which throws if either store still holds something.
 */
#include "levels/Statement.h"

#include <charconv>
#include <sstream>

namespace bake::levels {
namespace {

/// Far outside any level, and small enough for every calculation.
constexpr float LargestNumber = 10000;

float parseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Text left over, as in "12x", is refused. The negated comparison also catches NaN, which the
    // parser accepts as text but which compares false with any limit.
    if (error != std::errc() || end != text.end() || !(std::abs(value) <= LargestNumber)) {
        throw SourceError("\"" + std::string(text) + "\" is not a number");
    }
    return value;
}

} // namespace

engine::Vec2 parsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        throw SourceError("\"" + std::string(text) + "\" is not a point X,Y");
    }
    return {parseNumber(text.substr(0, comma)), parseNumber(text.substr(comma + 1))};
}

Statement::Statement(std::string_view line) {
    std::istringstream tokens{std::string(line.substr(0, line.find('#')))};
    for (std::string token; tokens >> token;) {
        // The split is at the first `=`, so "a=b=c" gives the key "a" and the value "b=c". A
        // repeated key keeps its last value.
        if (const std::size_t equals = token.find('='); equals != std::string::npos) {
            options_[token.substr(0, equals)] = token.substr(equals + 1);
        } else {
            values_.push_back(token);
        }
    }
}

bool Statement::nextIsPoint() const {
    return hasMore() && values_.front().find(',') != std::string::npos &&
           values_.front().find('@') == std::string::npos;
}

std::string Statement::word() {
    return next("a word");
}

float Statement::number() {
    return parseNumber(next("a number"));
}

float Statement::positiveNumber() {
    const float value = number();
    if (value <= 0) {
        throw SourceError("a size must be above 0");
    }
    return value;
}

engine::Vec2 Statement::point() {
    return parsePoint(next("a point"));
}

// Erases the word wherever it stands, repeats included. Ask before reading positional words, or
// `word` may take it as an ordinary value.
bool Statement::flag(std::string_view name) {
    return std::erase(values_, name) > 0;
}

std::optional<std::string> Statement::wordOption(std::string_view key) {
    const auto found = options_.find(key);
    if (found == options_.end()) {
        return std::nullopt;
    }
    // Extracting removes the entry, so a second request for the key finds nothing and `finish`
    // does not report it.
    return options_.extract(found).mapped();
}

std::optional<float> Statement::numberOption(std::string_view key) {
    const auto text = wordOption(key);
    return text ? std::optional(parseNumber(*text)) : std::nullopt;
}

std::optional<engine::Vec2> Statement::pointOption(std::string_view key) {
    const auto text = wordOption(key);
    return text ? std::optional(parsePoint(*text)) : std::nullopt;
}

void Statement::finish() const {
    if (!values_.empty() || !options_.empty()) {
        const std::string& unused = values_.empty() ? options_.begin()->first : values_.front();
        throw SourceError("\"" + unused + "\" means nothing here");
    }
}

std::string Statement::next(std::string_view expected) {
    if (values_.empty()) {
        throw SourceError("the line ends where " + std::string(expected) + " should follow");
    }
    std::string value = std::move(values_.front());
    values_.pop_front();
    return value;
}

} // namespace bake::levels
