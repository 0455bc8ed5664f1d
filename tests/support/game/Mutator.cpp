#include "support/game/Mutator.h"

#include <cctype>
#include <iterator>
#include <map>
#include <ranges>
#include <vector>

namespace support {
namespace {

constexpr std::size_t MostChanges = 6;
/// Where binary files keep their sizes and counts.
constexpr std::size_t HeaderSize = 128;

constexpr const char* AwkwardNumbers[] = {
    "0",       "1",          "-1",          "2",          "3",     "5",     "0.5",
    "-0.01",   "0.0001",     "1e-30",       "255",        "-1000", "65536", "999999",
    "-999999", "2147483647", "-2147483648", "4294967296", "1e38"};

using Tokens = std::vector<std::string_view>;

bool isInToken(unsigned char byte) {
    return std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_';
}

bool isNumber(std::string_view token) {
    return token.find_first_not_of("-.0123456789") == token.npos;
}

/// The numbers of the text, or else its words.
Tokens tokensOf(std::string_view text, bool numbers) {
    Tokens tokens;
    for (std::size_t start = 0, end = 0; start < text.size(); start = ++end) {
        while (end < text.size() && isInToken(text[end])) {
            ++end;
        }
        const std::string_view token = text.substr(start, end - start);
        if (!token.empty() && isNumber(token) == numbers) {
            tokens.push_back(token);
        }
    }
    return tokens;
}

/// The places of each different word, so that a rare name is as likely a pick as the markup.
std::vector<Tokens> wordsOf(std::string_view text) {
    std::map<std::string_view, Tokens> byWord;
    for (const std::string_view word : tokensOf(text, false)) {
        byWord[word].push_back(word);
    }
    std::vector<Tokens> words;
    for (auto& [word, places] : byWord) {
        words.push_back(std::move(places));
    }
    return words;
}

void replace(std::string& bytes, std::string_view part, const std::string& replacement) {
    bytes.replace(part.data() - bytes.data(), part.size(), replacement);
}

} // namespace

std::string Mutator::mutated(std::string bytes) {
    // Each as often as it is listed.
    constexpr void (Mutator::*Changes[])(std::string&) = {
        &Mutator::truncate,          &Mutator::flipBit,    &Mutator::flipBit,
        &Mutator::swapNumber,        &Mutator::swapNumber, &Mutator::swapNumber,
        &Mutator::swapWord,          &Mutator::swapWord,   &Mutator::deleteOrRepeatSpan,
        &Mutator::deleteOrRepeatSpan};
    const auto change = Changes[below(std::size(Changes))];
    for (std::size_t left = 1 + below(MostChanges); left > 0 && !bytes.empty(); --left) {
        (this->*change)(bytes);
    }
    return bytes;
}

void Mutator::truncate(std::string& bytes) {
    bytes.resize(below(bytes.size()));
}

void Mutator::flipBit(std::string& bytes) {
    const std::size_t reach = below(4) == 0 ? std::min(HeaderSize, bytes.size()) : bytes.size();
    char& byte = bytes[below(reach)];
    byte = static_cast<char>(byte ^ (1 << below(8)));
}

void Mutator::swapNumber(std::string& bytes) {
    if (const Tokens numbers = tokensOf(bytes, true); !numbers.empty()) {
        const std::string_view number = numbers[below(numbers.size())];
        replace(bytes, number, AwkwardNumbers[below(std::size(AwkwardNumbers))]);
    }
}

void Mutator::swapWord(std::string& bytes) {
    if (const std::vector<Tokens> words = wordsOf(bytes); !words.empty()) {
        const Tokens& places = words[below(words.size())];
        const std::string other(words[below(words.size())].front());
        replace(bytes, places[below(places.size())], other);
    }
}

void Mutator::deleteOrRepeatSpan(std::string& bytes) {
    // From a word to the next like it is often one whole entry of a list.
    std::vector<Tokens> words = wordsOf(bytes);
    std::erase_if(words, [](const Tokens& places) { return places.size() < 2; });
    if (!words.empty()) {
        const Tokens& places = words[below(words.size())];
        const std::size_t first = below(places.size() - 1);
        const std::string_view span(places[first].data(), places[first + 1].data());
        replace(bytes, span, below(2) == 0 ? "" : std::string(span).append(span));
    }
}

} // namespace support

namespace support {
namespace {

/// One in so many members is taken away, and as many again change their class.
constexpr std::size_t MemberOdds = 6;
constexpr std::string_view MemberKey = R"("member": ")";
constexpr std::string_view ClassKey = R"("class": ")";
constexpr const char* OtherClasses[] = {"Node", "Sprite", "Label", "ZoomInButton"};

/// Where the object that holds the place begins.
std::size_t openingBefore(std::string_view layout, std::size_t place) {
    for (int depth = 0; place-- > 0;) {
        if (layout[place] == '}') {
            ++depth;
        } else if (layout[place] == '{' && depth-- == 0) {
            break;
        }
    }
    return place;
}

/// The object's own class key, not one of its children's.
std::size_t ownClassKey(std::string_view layout, std::size_t opening) {
    for (std::size_t place = opening + 1, depth = 0; place < layout.size(); ++place) {
        if (layout[place] == '{') {
            ++depth;
        } else if (layout[place] == '}' && depth-- == 0) {
            break;
        } else if (depth == 0 && layout.substr(place).starts_with(ClassKey)) {
            return place;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::string Mutator::withMembersDamaged(std::string layout) {
    std::vector<std::size_t> members;
    for (std::size_t at = layout.find(MemberKey); at != layout.npos;
         at = layout.find(MemberKey, at + 1)) {
        members.push_back(at);
    }
    // From the end, so that the places before stay where they are.
    for (const std::size_t member : members | std::views::reverse) {
        const std::size_t roll = below(MemberOdds);
        if (roll == 0) {
            // An empty name offers the node to nobody.
            const std::size_t name = member + MemberKey.size();
            layout.erase(name, layout.find('"', name) - name);
        } else if (roll == 1) {
            retype(layout, openingBefore(layout, member));
        }
    }
    return layout;
}

void Mutator::retype(std::string& layout, std::size_t node) {
    const std::string other = OtherClasses[below(std::size(OtherClasses))];
    const std::size_t key = ownClassKey(layout, node);
    if (key == layout.npos) {
        layout.insert(node + 1, std::string(ClassKey) + other + "\", ");
    } else {
        const std::size_t start = key + ClassKey.size();
        layout.replace(start, layout.find('"', start) - start, other);
    }
}

} // namespace support
