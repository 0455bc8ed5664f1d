#pragma once

#include <random>
#include <string>

namespace support {

/// Damages the content of files, the same way for the same seed. Most changes to a text leave its
/// syntax whole, so that they reach the code behind the parser.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    /// Any of `count` places, from 0.
    std::size_t below(std::size_t count) { return random_() % count; }

    /// Cuts the bytes short, flips some, swaps words and numbers, or deletes and repeats spans.
    std::string mutated(std::string bytes);

    /// Takes the member name off some nodes of a layout, and gives some others another class, so
    /// that their owners lack members or have them of the wrong kind. The syntax stays whole.
    std::string withMembersDamaged(std::string layout);

private:
    void truncate(std::string& bytes);
    void flipBit(std::string& bytes);
    void swapNumber(std::string& bytes);
    void swapWord(std::string& bytes);
    void deleteOrRepeatSpan(std::string& bytes);
    void retype(std::string& layout, std::size_t node);

    std::mt19937 random_;
};

} // namespace support
