#pragma once

#include "common/LayoutOwner.h"
#include "components/records/Episode.h"
#include "engine/scene/Node.h"

#include <array>

class LevelButton;

namespace engine {
class Sprite;
}

/// One episode's stretch of the world: its picture, its level buttons and all that stands about.
/// It marks the level to play next, with an arrow or, among the friends' avatars, with the
/// player's.
class EpisodeLayer : public engine::Node, public EpisodeBase, public LayoutOwner {
public:
    /// The picture comes in this many tiles.
    static constexpr int BackgroundCount = 6;

    static EpisodeLayer* openNode(const Episode& episode);
    static EpisodeLayer* create(const Episode& episode);
    bool initWithEpisode(const Episode& episode);

    /// That of the episode's n-th level, from 1.
    LevelButton& getLevelButton(int n) const { return *levelButtons_.at(n - 1); }

    void onEnter() override;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;

    void addWeather(const char* particleFile, float firstX);
    void updateLevelButtons();
    void showArrow() const;
    void showFriends();
    bool contains(int level) const;

    std::array<engine::Sprite*, BackgroundCount> backgrounds_{};
    std::array<LevelButton*, Episode::LevelsPerEpisode> levelButtons_{};
};
