/*
 * Starts the game in a state where every level can be opened, and reads pieces and places from its
 * scenes. The constructor starts the application first, then grants unlimited lives and saves a
 * score for each level. After that, open and play can be called again and again on the same
 * player.
 */
#include "Table.h"

#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "nodes/LHSprite.h"

namespace levelcheck {
namespace {

constexpr engine::Size DesignResolution{480, 320};
constexpr int FirstLevelWithStars = 4;
constexpr int StarsPerLevel = 3;

void reachEveryLevel() {
    engine::ValueMap levels;
    for (int level = 1; level <= Episode::TotalLevels; ++level) {
        levels[std::to_string(level)] = engine::ValueMap{{"score", 1}, {"bonus", 0}};
    }
    engine::ValueMap data{{"levels", levels}};
    preferences::saveGameData(data);
}

GameScene& loaded(GameScene* scene) {
    if (!scene) {
        throw std::runtime_error("it does not load");
    }
    return *scene;
}

} // namespace

Table::Table(support::Stage::Graphics graphics) : stage_(graphics, Classic) {
    stage_.startApplication();
    ItemPack::UnlimitedLives.give(1);
    reachEveryLevel();
}

void Table::setWindow(engine::Size pixels) {
    engine::View* view = engine::Director::instance().view();
    view->setFrameSize(pixels);
    view->setDesignResolution(DesignResolution);
}

GameScene& Table::open(int level) {
    return loaded(player_.open(level));
}

GameScene& Table::openWithTutorials(int level) {
    // Both flags go back to false first, so that each call opens the level from the same state.
    preferences::key::GivePowerUpItem.set(false, GameState::Tutorial::PowerUpBird);
    preferences::key::GivePowerUpItem.set(false, GameState::Tutorial::PowerUpHammer);
    return loaded(player_.open(level, true));
}

support::PlayResult Table::play(int level, const std::vector<support::PlannedTap>& taps) {
    return player_.play(open(level), taps);
}

std::vector<LHSprite*> piecesOf(const GameScene& scene) {
    std::vector<LHSprite*> pieces = scene.getChildrenOfType<LHSprite>();
    // Recording::of asks each piece's body for its type, so a sprite without one must not get
    // through.
    std::erase_if(pieces, [](const LHSprite* sprite) {
        return !sprite->getBody() || sprite->getTags().empty();
    });
    return pieces;
}

engine::Vec2 placeOf(const GameScene& scene, const engine::Node& piece) {
    // Taking the offset away makes the place independent of where the scene puts the level: a
    // middle at 284,160 with an offset of 44,0 gives 240,160.
    return piece.toWorldSpace(piece.contentSize().center()) - scene.getDesignOffset();
}

int starsOf(int level) {
    return level < FirstLevelWithStars ? 0 : StarsPerLevel;
}

} // namespace levelcheck
