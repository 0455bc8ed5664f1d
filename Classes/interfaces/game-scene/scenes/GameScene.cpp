/*
 * Builds one play of a level and carries it from frame to frame. init() loads the level file,
 * settles the flags in the state, lets the setup helpers prepare the objects, and adds the display
 * last. After that update() takes the time score down and decides whether the level is lost or
 * won, while touches and contacts are passed on to the rule objects. Power-ups are switched on and
 * off by events, whose handlers here keep the flags of the shared GameState in step.
 */
#include "interfaces/game-scene/scenes/GameScene.h"

#include "animation/LHAnimation.h"
#include "animation/LHNodeAnimationProtocol.h"
#include "common/Click.h"
#include "components/AudioManager.h"
#include "components/GPreferences.h"
#include "components/GameEvents.h"
#include "components/PreferenceKeys.h"
#include "components/store/StoreItems.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "interfaces/game-scene/objects/Bird.h"
#include "interfaces/game-scene/objects/Matcher.h"
#include "interfaces/game-scene/objects/Platform.h"
#include "interfaces/game-scene/objects/Wheel.h"
#include "interfaces/game-scene/play/LevelReport.h"
#include "interfaces/game-scene/play/LevelSetup.h"
#include "interfaces/game-scene/play/Scenery.h"
#include "interfaces/game-scene/scenes/GameInterface.h"
#include "scene/LHGameWorldNode.h"
#include "scenes/QONodeUtils.h"
#include "services/AchievementManager.h"

using engine::Node;
using PowerUp = GameState::UsingPowerUpItem;

namespace {

constexpr int LastLevelWithoutStars = 3;
constexpr float InitialTimeScore = 18000;
// At a speed of 1 the score lasts 18000 / 50 = 360 seconds.
constexpr float TimeScorePerSecond = 50;

// A level animation has a running state of its own, so pausing the node is not enough and its
// active animation is switched as well. Nodes without one are just paused or resumed.
void setPausedBelow(const Node& root, bool paused) {
    const auto setPaused = [paused](Node* node) {
        paused ? node->pause() : node->resume();
        const auto* animated = dynamic_cast<LHNodeAnimationProtocol*>(node);
        if (LHAnimation* animation = animated ? animated->getActiveAnimation() : nullptr) {
            animation->setAnimating(!paused);
        }
    };
    for (Node* child : root.children()) {
        qo::doRecursively(child, setPaused);
    }
}

} // namespace

GameScene::GameScene() : timeScore_(InitialTimeScore) {}

GameScene::~GameScene() = default;

GameScene* GameScene::create(int level, int restartCount, const GameState& state) {
    return engine::create<GameScene>(level, restartCount, state);
}

bool GameScene::init(int level, int restartCount, const GameState& state) {
    engine::Director::instance().skipNextFrameTime();
    // Level 7 reads "level-007.lhplist". The steps below need the world node, so a level without
    // one is refused here.
    if (!initWithContentOfFile(engine::format("level-%03d.lhplist", level)) ||
        !ENGINE_ASSERT(getGameWorldNode())) {
        return false;
    }
    level_ = level;
    restartCount_ = restartCount;
    state_ = state;
    // Levels 1 to 3 do not get the flag here. It has to be in place before the display is opened,
    // which reads it once.
    if (level > LastLevelWithoutStars) {
        state_.add(GameState::StarExist);
    }
    setEpisode(preferences::calcEpisode(level));
    preferences::key::LookAtMode.set(LookAtLevel::LastPlayed);
    preferences::key::LastPlayedLevel.set(level);
    report::opened(level);

    checkTutorials();
    setup::rescaleChildren(*this);
    setup::updateHoles(*this);
    setup::updateSpinners(*this);
    setup::updateMatchers(*this);
    setup::addSlowAnimations(*this);
    scenery::dress(*this, scenery::randomizeWeather(getEpisode()));
    setup::initializeGesture(*this);
    setup::initializePhysics(*this);
    // The state may bring another speed from the play before. This passes it to the world and to
    // whatever the setup has put in the slow-motion list.
    setTimeScale(getTimeScale());
    listenToEvents();
    return initializeInterface();
}

GameScene::NodeCreator
GameScene::createNodeObjectForSubclassWithName(const std::string& subclassType,
                                               const std::string& /*lhType*/) {
    if (subclassType == "Matcher") {
        return Matcher::nodeWithDictionary;
    }
    if (subclassType == "Wheel") {
        return Wheel::nodeWithDictionary;
    }
    if (subclassType == "Platform") {
        return Platform::nodeWithDictionary;
    }
    // Any other class name gets an empty creator.
    return {};
}

void GameScene::checkTutorials() {
    if (level_ == 1) {
        // Its script runs on every play, and shows the pages itself.
        state_.remove(GameState::Tutorial::Enabled);
        state_.add(GameState::Tutorial::Level1);
    } else if (!state_.has(GameState::Tutorial::Disabled)) {
        for (const TutorialInfo& tutorial : TutorialInfo::List) {
            if (tutorial.level == level_) {
                state_.add(tutorial);
            }
        }
    }
    // These levels get the hint even when a restart has disabled the tutorial pages.
    if (level_ == 2 || level_ == 3) {
        hints_.startWoodHint();
    }
    // The script is chosen by the tutorial flags, so they have to be settled first.
    script_.load();
}

bool GameScene::initializeInterface() {
    interface_ = GameInterface::openNode(this);
    if (!interface_) {
        return false;
    }
    addChild(interface_);
    interface_->showTimeScore(getTimeScore());
    return true;
}

void GameScene::listenToEvents() {
    event::SettingsCallback.listenWhileOnScreen(
        this, std::bind_front(&GameScene::onSettingsCallback, this));
    event::ActivatePowerUpItem.listenWhileOnScreen(
        this, std::bind_front(&GameScene::onActivatePowerUpItem, this));
    event::DeactivatePowerUpItem.listenWhileOnScreen(this, [this] { onDeactivatePowerUpItem(); });
    event::DoneFlying.listenWhileOnScreen(
        this, [this](Matcher* animal) { contactRules_.onDoneFlying(*animal); });
}

void GameScene::onEnter() {
    trackScreen("Game scene");
    LHScene::onEnter();
    preferences::key::IsLevelAboutToFail.set(false);
    scheduleUpdate();
    AudioManager::getInstance()->setCurrentBgm(getEpisode());
    achievement::count(achievement::newbie);
}

void GameScene::onExit() {
    LHScene::onExit();
    scenery::evictWeatherImages(getEpisode());
}

void GameScene::update(float frameTime) {
    // A level ends once, whoever may resume it afterwards.
    if (outcome_ != Outcome::Playing) {
        return;
    }
    qo::Gesture::update(frameTime);
    // The score falls with game time, not real time: at a speed of 2, a frame of 0.02 seconds
    // costs 0.02 * 50 * 2 = 2 points.
    if (timeScore_ > 0) {
        timeScore_ += -frameTime * TimeScorePerSecond * getTimeScale();
    }
    interface_->showTimeScore(getTimeScore());
    playTime_ += frameTime;

    // Loss is tested first, so a frame that meets both conditions counts as failed.
    if (isLevelFailed()) {
        failLevel();
    } else if (isLevelCompleted()) {
        completeLevel();
    } else if (getEpisode() == BgmInfo::Spring) {
        hints_.watchForStandstill();
    }
}

void GameScene::pause() {
    LHScene::pause();
    pauseGesture();
    pauseAnimations();
}

void GameScene::resume() {
    LHScene::resume();
    resumeGesture();
    resumeAnimations();
    // This has to come last, because resumeAnimations() has just woken the buttons that a running
    // script wants held.
    script_.onSceneResumed();
}

void GameScene::pauseAnimations() {
    setPausedBelow(*this, true);
}

void GameScene::resumeAnimations() {
    setPausedBelow(*this, false);
}

// The state is not touched here. A caller that changes the speed has to update the state as well,
// because getTimeScale() reads only that.
void GameScene::setTimeScale(float timeScale) {
    getGameWorldNode()->setTimeScale(timeScale);
    slowMotion_.setTimeScale(timeScale);
}

void GameScene::increaseBonusScore() {
    // The count before the increase is the index of the star to light: the second star finds 1,
    // lights index 1 and leaves 2. Once the count reaches the number of star sounds, further stars
    // change nothing.
    const auto index = static_cast<std::size_t>(getStarCount());
    if (index < SfxInfo::Star.size()) {
        AudioManager::getInstance()->playSfx(SfxInfo::Star[index]);
        interface_->lightStar(index);
        ++starCount_;
    }
}

void GameScene::didBeginContact(const LHContactInfo& contact) {
    contactRules_.didBeginContact(contact);
}

void GameScene::didEndContact(const LHContactInfo& contact) {
    contactRules_.didEndContact(contact);
}

void GameScene::onTouchesBegan(const Touches& touches, engine::Event* event) {
    // A touch that the rules turn down reaches neither the camera nor the scene's own touch
    // handling.
    if (touchRules_.onTouchesBegan(touches)) {
        // A script's hand points at a place in the window, so the camera has to keep still.
        if (!state_.has(GameState::TutorialCustom::Enabled)) {
            qo::Gesture::onTouchesBegan(touches, event);
        }
        LHScene::onTouchesBegan(touches, event);
    }
}

void GameScene::onTouchesMoved(const Touches& touches, engine::Event* event) {
    qo::Gesture::onTouchesMoved(touches, event);
}

void GameScene::onTouchesEnded(const Touches& touches, engine::Event* event) {
    // Its beginning was ignored, so the swipe would be taken to start where an older one did.
    if (!state_.has(GameState::TutorialCustom::Processing)) {
        LHScene::onTouchesEnded(touches, event);
    }
    qo::Gesture::onTouchesEnded(touches, event);
}

void GameScene::onTouchesCancelled(const Touches& touches, engine::Event* event) {
    qo::Gesture::onTouchesCancelled(touches, event);
}

void GameScene::onActivatePowerUpItem(const std::string& itemId) {
    if (itemId == Item::Bird.getItemId()) {
        state_.add(PowerUp::Bird);
    } else if (ENGINE_ASSERT(itemId == Item::Hammer.getItemId())) {
        state_.add(PowerUp::Hammer);
    }
}

void GameScene::onDeactivatePowerUpItem() {
    if (state_.has(PowerUp::Bird | PowerUp::SelectTarget)) {
        const Matcher* animal = touchRules_.getChosenAnimal();
        if (ENGINE_ASSERT(animal && animal->getAssociatedBird())) {
            animal->getAssociatedBird()->flyAway();
        }
    }
    // The flags are cleared last, because the test above needs them to tell whether a bird is
    // waiting at a chosen animal and has to be sent away.
    state_.remove(PowerUp::SelectTarget | PowerUp::Activated);
}

void GameScene::onAnimalOutOfPlay(const Matcher& animal) {
    if (&animal == touchRules_.getChosenAnimal()) {
        // The event is sent instead of calling the handler directly, since the display listens too
        // and brings its speed button back.
        event::DeactivatePowerUpItem.dispatch();
    }
}
