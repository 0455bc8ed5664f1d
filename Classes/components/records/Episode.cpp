/*
 * Keeps the seasons in one table, reached by index or through the references in `BgmInfo`, so a
 * season and its music are the same object.
 */
#include "components/records/Episode.h"

#include <ostream>

// A row's position must equal its index: `at` goes by position, while neighbours and equality go
// by the index. Last levels grow by 36.
const std::array<Episode, Episode::Count> Episode::List{{
    {0, "spring", "Spring", 36, 90, "spring.mp3", 0.4F},
    {1, "autumn", "Autumn", 72, 190, "autumn.mp3", 0.4F},
    {2, "winter", "Winter", 108, 290, "winter.mp3", 0.4F},
    {3, "summer", "Summer", 144, 390, "summer.mp3", 0.4F},
}};

// Bound before any code runs, so other static objects may refer to them.
constinit const Episode& BgmInfo::Spring = Episode::List[0];
constinit const Episode& BgmInfo::Autumn = Episode::List[1];
constinit const Episode& BgmInfo::Winter = Episode::List[2];
constinit const Episode& BgmInfo::Summer = Episode::List[3];

const Episode& Episode::at(int index) {
    // An index of -1 turns into a huge unsigned number, so it throws as well.
    return List.at(static_cast<std::size_t>(index));
}

Episode::Episode(int index, std::string name, std::string capitalisedName, int lastLevel,
                 int gateStars, std::string musicFile, float volume)
    : BgmInfo(std::move(musicFile), volume), index_(index), name_(std::move(name)),
      capitalisedName_(std::move(capitalisedName)), lastLevel_(lastLevel), gateStars_(gateStars) {}

std::ostream& operator<<(std::ostream& stream, const Episode& episode) {
    return stream << episode.getIndex();
}
