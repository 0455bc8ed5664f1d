/*
 * Draws a level's button from its number, its lock and whether it shows stars, and opens the
 * level's dialog on a press. The setters store a value and call redraw, which works out the whole
 * look from all three fields. Redraw uses the nodes from bindMembers, so the layout must be loaded
 * before a setter changes anything.
 */
#include "interfaces/world-scene/widgets/LevelButton.h"

#include "common/Click.h"
#include "common/level-dialogs/LevelIntro.h"
#include "components/GPreferences.h"
#include "components/records/Episode.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "interfaces/InterfaceFactory.h"
#include "interfaces/world-scene/scenes/WorldScene.h"

namespace {

constexpr engine::TextOutline NumberOutline{{50, 50, 255, 100}, 2};
constexpr int FirstLongNumber = 100;
constexpr float LongNumberScale = 0.8F;
constexpr std::array StarPlaces{"left", "middle", "right"};

} // namespace

std::string LevelButton::getFrameName(const Episode& episode) {
    return "button-level-" + episode.getName() + ".png";
}

bool LevelButton::init() {
    if (!ActiveNodeButton::init()) {
        return false;
    }
    setZoom(true);
    setCancelTouchEnd(true);
    setClickCallback([this] { onPressed(); });
    return true;
}

bool LevelButton::bindMembers(layout::MemberBinder members) {
    // The index of a star is also its index in StarPlaces, so star 0 has to be the left one.
    return members.bind("backgroundSprite", background_)
        .bind("levelLabel", levelLabel_)
        .bind("starSprite0", stars_[0])
        .bind("starSprite1", stars_[1])
        .bind("starSprite2", stars_[2]);
}

void LevelButton::onNodeLoaded() {
    levelLabel_->setOutline(NumberOutline);
}

void LevelButton::setLevel(int level) {
    // The exchange stores the new value and returns the old one, so an unchanged value costs no
    // redraw. Level 0 is the starting value and draws nothing.
    if (std::exchange(level_, level) != level) {
        redraw();
    }
}

void LevelButton::setLocked(bool locked) {
    if (std::exchange(locked_, locked) != locked) {
        redraw();
    }
}

void LevelButton::setDisplayStars(bool display) {
    if (std::exchange(displayStars_, display) != display) {
        redraw();
    }
}

void LevelButton::redraw() {
    // The lock is enforced here alone; onPressed does not ask about it.
    setEnabled(!locked_);
    background_->setFrameNamed(locked_ ? LockedFrameName
                                       : getFrameName(preferences::calcEpisode(level_)));
    levelLabel_->setVisible(!locked_);
    levelLabel_->setString(std::to_string(level_));
    // 99 keeps its full size, while 100 is drawn at 0.8 so that three digits take less room.
    levelLabel_->setScale(level_ < FirstLongNumber ? 1 : LongNumberScale);

    const bool showsStars = displayStars_ && !locked_;
    const int earned = showsStars ? preferences::getLevelBonus(level_) : 0;
    for (int i = 0; i < std::ssize(stars_); ++i) {
        stars_[i]->setVisible(showsStars);
        // With two stars earned, the left and middle places get the yellow frame and the right one
        // the dark frame.
        stars_[i]->setFrameNamed(
            engine::format("level-%s-%s-star.png", StarPlaces[i], i < earned ? "yellow" : "dark"));
    }
}

void LevelButton::onPressed() const {
    click(WorldScene::Screen, engine::format("Level %d button", level_));
    InterfaceFactory::showDialog<LevelIntro>(level_);
}
