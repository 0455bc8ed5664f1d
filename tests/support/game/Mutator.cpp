#include "support/game/Mutator.h"

#include <cctype>
#include <map>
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
