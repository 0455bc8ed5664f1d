/*
 * Builds one episode's map from its layout file and puts the player's progress on it. Reading the
 * layout creates the custom nodes registered in openNode, binds the tiles and level buttons, and
 * leads to onNodeLoaded, which adds the weather. Progress is read later, in onEnter, which
 * refreshes the buttons and then shows either the arrow or the avatars. Levels are counted through
 * the whole game while buttons are numbered within the episode, so preferences has to convert
 * between the two.
 */
#include "interfaces/world-scene/scenes/EpisodeLayer.h"

#include "common/LayoutFile.h"
#include "components/GPreferences.h"
#include "components/PreferenceKeys.h"
#include "components/records/Tuning.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "interfaces/world-scene/boxes/AdsBox.h"
#include "interfaces/world-scene/boxes/GemBox.h"
#include "interfaces/world-scene/boxes/GiftBox.h"
#include "interfaces/world-scene/boxes/MailBox.h"
#include "interfaces/world-scene/boxes/SecretItem.h"
#include "interfaces/world-scene/gates/GateBackSprite.h"
#include "interfaces/world-scene/gates/GateSprite.h"
#include "interfaces/world-scene/gates/WarpButton.h"
#include "interfaces/world-scene/widgets/DynamicAvatarGroup.h"
#include "interfaces/world-scene/widgets/LevelButton.h"
#include "interfaces/world-scene/wildlife/AnimalMessage.h"
#include "interfaces/world-scene/wildlife/BearSprite.h"
#include "interfaces/world-scene/wildlife/MonkeySprite.h"
#include "interfaces/world-scene/wildlife/TreeSprite.h"
#include "interfaces/world-scene/wildlife/WaterWaveSprite.h"
#include "layout/StandIns.h"
#include "services/Facebook.h"

#include <algorithm>
#include <map>

using engine::Vec2;

namespace {

// Compared with the game-wide level, so levels 1 to 3 hide their stars and level 4 is the first to
// show them.
constexpr int LastLevelWithoutStars = 3;

constexpr int EmitterCount = 3;
// Emitters sit this far above the layer's top edge, so that particles drift into the picture
// instead of appearing inside it.
constexpr float EmitterHeadroom = 50;
constexpr float FirstLeavesX = -50;
constexpr float FirstSnowX = 200;

constexpr float ArrowScale = 0.7F;
constexpr Vec2 ArrowPlace{0.5F, 0.9F};
constexpr Vec2 ArrowHop{0, 15};
constexpr float ArrowHopDuration = 0.3F;

constexpr Vec2 AvatarOffset{0, 32};
constexpr float AvatarScale = 0.6F;

} // namespace

EpisodeLayer* EpisodeLayer::openNode(const Episode& episode) {
    // Each episode has its own layout, chosen by name: a capitalised name of Winter gives
    // world-scene/episode-layers/WinterEpisodeLayer. The string given to with is the name a node
    // goes by in the layout, and what follows is passed on when the node is created. One class can
    // therefore stand under several names that differ in an argument, as TreeSprite does for its
    // three fruits.
    return LayoutFile("world-scene/episode-layers/" + episode.getCapitalisedName() + "EpisodeLayer")
        .with<EpisodeLayer>("EpisodeLayer", episode)
        .with<TreeSprite>("AppleTree", TreeSprite::Apple, episode)
        .with<TreeSprite>("BananaTree", TreeSprite::Banana, episode)
        .with<TreeSprite>("PearTree", TreeSprite::Pear, episode)
        .with<GemBox>("GemBox")
        .with<GemBoxWrapper>("GemBoxWrapperLower", GemBoxWrapper::Lower, episode)
        .with<GemBoxWrapper>("GemBoxWrapperUpper", GemBoxWrapper::Upper, episode)
        .with<AdsBox>("AdsBoxLife", AdsBox::Life, episode)
        .with<AdsBox>("AdsBoxGem", AdsBox::Gem, episode)
        .with<GiftBox>("GiftBox", episode)
        .with<MailBox>("MailBox", episode)
        .with<SecretItem>("SecretItem", episode)
        .with<LevelButton>("LevelButton")
        .with<WaterWaveSprite>("WaterWaveSprite")
        .with<AnimalMessage>("AnimalMessage")
        .with<TimerSprite>("TimerSprite")
        .with<GateSprite>("GateSprite", episode)
        .with<GateBackSprite>("GateBackSprite", episode)
        .with<WarpButton>("WarpNextButton", WarpButton::Direction::Next, episode)
        .with<WarpButton>("WarpPrevButton", WarpButton::Direction::Previous, episode)
        .with<BearSprite>("BearSpriteWater", BearSprite::Water)
        .with<BearSprite>("BearSpriteSpeak", BearSprite::Speak)
        .with<BearSprite>("BearSpriteSleep", BearSprite::Sleep)
        .with<BearSprite>("BearSpriteEatHoney", BearSprite::EatHoney)
        .with<MonkeySprite>("MonkeySpriteSpeak", MonkeySprite::Speak)
        .with<MonkeySprite>("MonkeySpriteSleep", MonkeySprite::Sleep)
        .with<MonkeySprite>("MonkeySpriteEatApple", MonkeySprite::EatApple)
        .with<MonkeySprite>("MonkeySpriteEatBanana", MonkeySprite::EatBanana)
        .with<MonkeySprite>("MonkeySpriteEatPear", MonkeySprite::EatPear)
        .with<MonkeySprite::NearEndWorld>("MonkeySpriteNearEndWorld")
        .read<EpisodeLayer>();
}

EpisodeLayer* EpisodeLayer::create(const Episode& episode) {
    auto* layer = engine::make<EpisodeLayer>();
    return layer->initWithEpisode(episode) ? layer : nullptr;
}

// The episode is set first because the later steps, from the weather to the level buttons, all go
// by it. If Node::init fails, create returns null.
bool EpisodeLayer::initWithEpisode(const Episode& episode) {
    setEpisode(episode);
    return Node::init();
}

bool EpisodeLayer::bindMembers(layout::MemberBinder members) {
    // Tiles are named from 0, so the layout's names run from backgroundSprite0 to
    // backgroundSprite5.
    for (std::size_t i = 0; i < backgrounds_.size(); ++i) {
        members.bind("backgroundSprite" + std::to_string(i), backgrounds_[i]);
    }
    // Level buttons are named by their number from 1, so the node called 1 lands in slot 0.
    // getLevelButton undoes the same shift, and the two have to change together.
    for (std::size_t i = 0; i < levelButtons_.size(); ++i) {
        members.bind(std::to_string(i + 1), levelButtons_[i]);
    }
    return members;
}

void EpisodeLayer::onNodeLoaded() {
    if (getEpisode() == BgmInfo::Autumn) {
        addWeather("menu-falling-leaf.plist", FirstLeavesX);
    } else if (getEpisode() == BgmInfo::Winter) {
        addWeather("winter-falling-snow.plist", FirstSnowX);
    }
}

// Spreads the emitters a third of the width apart, starting at firstX. In a layer 900 wide, leaves
// fall from x -50, 250 and 550, and snow from 200, 500 and 800.
void EpisodeLayer::addWeather(const char* particleFile, float firstX) {
    Vec2 position{firstX, contentSize().height + EmitterHeadroom};
    for (int i = 0; i < EmitterCount; ++i) {
        Node* emitter = engine::ParticleSystem::create(particleFile);
        emitter->setPosition(position);
        addChild(emitter);
        position.x += contentSize().width / EmitterCount;
    }
}

void EpisodeLayer::onEnter() {
    Node::onEnter();
    updateLevelButtons();
    if (facebook::isLoggedIn()) {
        showFriends();
    } else {
        showArrow();
    }
}

void EpisodeLayer::updateLevelButtons() {
    const int nextLevel = preferences::getNextLevel();
    const bool allOpen = UnlockAll || preferences::isUnlocked();
    for (int n = 1; n <= Episode::LevelsPerEpisode; ++n) {
        const int level = preferences::calcLevel(getEpisode(), n);
        LevelButton& button = getLevelButton(n);
        button.setLevel(level);
        // The next level itself stays open: with 12 as the next level, 12 can be played and 13 is
        // locked, unless either switch in allOpen is on.
        button.setLocked(level > nextLevel && !allOpen);
        button.setDisplayStars(level > LastLevelWithoutStars);
    }
}

void EpisodeLayer::showArrow() const {
    using namespace engine::actions;

    const int nextLevel = preferences::getNextLevel();
    // The next level may belong to another episode, and then this map has no button for the arrow
    // to stand on.
    if (!contains(nextLevel)) {
        return;
    }
    LevelButton& button = getLevelButton(preferences::calcEpisodeLevel(nextLevel));
    Node* arrow = engine::Sprite::createWithFrameName("indicator-arrow.png");
    arrow->setAnchor({0.5F, 0});
    arrow->setScale(ArrowScale);
    // The arrow is a child of the button, so its place is a share of the button's size: on one of
    // 100 by 80 it stands at 50, 72. Its anchor is the middle of its lower edge.
    arrow->setPosition(button.contentSize().pointAt(ArrowPlace));
    // The second move is the exact reverse of the first, so each round of 0.6 seconds ends where
    // it began and the arrow does not wander off.
    arrow->runAction(repeatForever(
        sequence({moveBy(ArrowHopDuration, ArrowHop), moveBy(ArrowHopDuration, -ArrowHop)})));
    button.addChild(arrow);
}

void EpisodeLayer::showFriends() {
    namespace key = preferences::key;

    // Grouping by level first gives each button a single avatar group, however many players stand
    // there. The player is entered before the friends and so comes first in the list for that
    // level.
    std::map<int, std::vector<std::string>> picturesByLevel;
    picturesByLevel[preferences::getNextLevel()].push_back(facebook::getCurrentUserAvatarUrl());
    for (int i = 0, count = key::FacebookPlayerCount.get(); i < count; ++i) {
        const std::string id = key::FacebookPlayerId.get(i);
        // Friends stand on the level after their last one, and the limits keep that between 1 and
        // TotalLevels. A friend with 0 stands on level 1, and one who has finished the final level
        // stays on it instead of moving past the end.
        const int done =
            std::clamp(key::FacebookPlayerLastLevel.get(id), 0, Episode::TotalLevels - 1);
        picturesByLevel[done + 1].push_back(key::FacebookPlayerImageUrl.get(id));
    }

    for (const auto& [level, pictures] : picturesByLevel) {
        if (!contains(level)) {
            continue;
        }
        const Node& button = getLevelButton(preferences::calcEpisodeLevel(level));
        // A button that the layout lacks has nowhere to show them.
        if (layout::StandIns::holds(button)) {
            continue;
        }
        DynamicAvatarGroup* group = DynamicAvatarGroup::create();
        group->loadImages(pictures);
        group->setAnchor(engine::Center);
        // The group is added to the layer and not to the button, unlike the arrow, so the button's
        // own position has to be part of the sum.
        group->setPosition(button.position() + AvatarOffset);
        group->setScale(AvatarScale);
        addChild(group);
    }
}

// Has to be asked before a game-wide level is turned into a button. calcEpisodeLevel gives only
// the number within an episode, so a level from elsewhere would otherwise be marked on this map's
// button of the same number.
bool EpisodeLayer::contains(int level) const {
    return preferences::calcEpisode(level) == getEpisode();
}
