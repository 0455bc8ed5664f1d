#pragma once

#include "components/records/AudioInfo.h"

#include <iosfwd>

/// One season of the world map, which is also that season's music.
class Episode : public BgmInfo {
public:
    static constexpr int Count = 4;
    static constexpr int LevelsPerEpisode = 36;
    /// Levels are numbered from 1 to this, through all episodes.
    static constexpr int TotalLevels = Count * LevelsPerEpisode;

    static const std::array<Episode, Count> List;

    /// Throws `std::out_of_range` for an index outside 0 to 3.
    static const Episode& at(int index);

    Episode(int index, std::string name, std::string capitalisedName, int lastLevel, int gateStars,
            std::string musicFile, float volume);

    int getIndex() const { return index_; }

    /// "spring", as in the names of pictures.
    const std::string& getName() const { return name_; }

    /// "Spring", as in the names of layouts.
    const std::string& getCapitalisedName() const { return capitalisedName_; }

    int getLastLevel() const { return lastLevel_; }

    /// The total of stars that opens the gate at its end.
    int getGateStars() const { return gateStars_; }

    /// These throw as `at` does when there is no such episode.
    const Episode& getPreviousEpisode() const { return at(index_ - 1); }
    const Episode& getNextEpisole() const { return at(index_ + 1); }

    bool operator==(const Episode& other) const { return index_ == other.index_; }

private:
    int index_;
    std::string name_;
    std::string capitalisedName_;
    int lastLevel_;
    int gateStars_;
};

/// Writes the index, which is how an episode appears in persistent keys.
std::ostream& operator<<(std::ostream& stream, const Episode& episode);

/// The mixin of everything that belongs to one episode.
class EpisodeBase {
public:
    /// Only after `setEpisode`.
    const Episode& getEpisode() const { return *episode_; }
    void setEpisode(const Episode& episode) { episode_ = &episode; }

private:
    const Episode* episode_ = nullptr;
};
