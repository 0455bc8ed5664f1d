/*
 * Fills in the stars and level number that the level dialogs share. bindMembers has to succeed
 * before show, which uses the bound pointers unchecked.
 */
#include "common/level-dialogs/LevelHeading.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr engine::Vec2 RiseWithoutStars{0, 30};

constexpr std::array YellowStarFrames{
    "complete-left-yellow-star.png",
    "complete-middle-yellow-star.png",
    "complete-right-yellow-star.png",
};

} // namespace

bool LevelHeading::bindMembers(layout::MemberBinder members) {
    return members.bind("starSprite0", stars_[0])
        .bind("starSprite1", stars_[1])
        .bind("starSprite2", stars_[2])
        .bind("labelNode", labelNode_)
        .bind("levelLabel", levelLabel_);
}

void LevelHeading::show(int level, bool hasStars) {
    levelLabel_->setString("LEVEL: " + std::to_string(level));
    if (!hasStars) {
        for (engine::Sprite* star : stars_) {
            star->setVisible(false);
        }
        // The rise is added to the current position, so show is meant for one call per layout: a
        // second would lift the labels by another 30.
        labelNode_->setPosition(labelNode_->position() + RiseWithoutStars);
    }
}

const char* LevelHeading::yellowStarFrame(int index) {
    // An index outside 0 to 2 throws std::out_of_range.
    return YellowStarFrames.at(index);
}
