#pragma once

#include "layout/MemberBinder.h"

#include <array>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The top of each level dialog: three stars over the level's number. It only points into the
/// dialog's layout.
class LevelHeading {
public:
    static constexpr int StarCount = 3;

    bool bindMembers(layout::MemberBinder members);

    /// In a level without stars the labels move up into their place.
    void show(int level, bool hasStars);

    /// From the left; dark as laid out.
    engine::Sprite* star(int index) const { return stars_.at(index); }
    static const char* yellowStarFrame(int index);

private:
    std::array<engine::Sprite*, StarCount> stars_{};
    engine::Node* labelNode_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
};
