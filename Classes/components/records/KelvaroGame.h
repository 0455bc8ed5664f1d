#pragma once

#include <array>
#include <string>

/// One of the maker's other games, as the mail box promotes it.
struct KelvaroGame {
    static constexpr int Count = 3;

    /// A function, because the settings cannot be read while the library is still loading.
    static const std::array<KelvaroGame, Count>& List();

    /// Throws `std::out_of_range` for an index outside 0 to 2.
    static const KelvaroGame& at(int index);

    std::string packageId;
    std::string storeLink;
    std::string title;
    /// The name of a sprite frame.
    std::string iconFile;
};
