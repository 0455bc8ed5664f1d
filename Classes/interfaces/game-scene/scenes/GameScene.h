#pragma once

#include "components/records/Episode.h"
#include "components/records/GameState.h"
#include "interfaces/game-scene/CallbackType.h"
#include "interfaces/game-scene/play/ContactRules.h"
#include "interfaces/game-scene/play/Hints.h"
#include "interfaces/game-scene/play/Roster.h"
#include "interfaces/game-scene/play/SlowMotionList.h"
#include "interfaces/game-scene/play/TouchRules.h"
#include "interfaces/game-scene/play/TutorialScript.h"
#include "scene/LHScene.h"
#include "scenes/QOGesture.h"
#include "support/QODynamicValue.h"
#include "utils/TimeScale.h"

#include <optional>

class GameInterface;

namespace engine {
class Image;
}

/// One play of one level, from its loading screen to its result dialog. The scene keeps the score
/// and decides the outcome; the rules themselves are the classes of the folder `play`.
class GameScene : public LHScene, public TSBase, public qo::Gesture, public EpisodeBase {
public:
    class Transition;
    using Touches = LHScene::Touches;

    enum class Outcome { Playing, Won, Failed };

    /// Opens the level behind a loading screen, or tells the player that no life is left.
    /// `restartCount` is the number of restarts in a row that led here.
    static void openScene(int level, int restartCount, const GameState& state);

    /// Null when the level file cannot be loaded.
    static GameScene* create(int level, int restartCount, const GameState& state);
    GameScene();
    ~GameScene() override;
    using LHScene::init;
    bool init(int level, int restartCount, const GameState& state);

    int getLevel() const { return level_; }
    const GameState& getState() const { return state_; }
    GameState& getState() { return state_; }
    Outcome getOutcome() const { return outcome_; }
    int getStarCount() const { return starCount_; }
    int getTimeScore() const { return static_cast<int>(timeScore_); }
    /// The point of the window that a tutorial script waits to have touched, if any.
    std::optional<engine::Vec2> getTutorialHandPoint() const { return script_.getHandPoint(); }

    /// A child of the scene.
    GameInterface* getInterface() const { return interface_; }
    Roster& getRoster() { return roster_; }
    const ContactRules& getContactRules() const { return contactRules_; }

    /// Always the speed that the state names.
    float getTimeScale() const override { return state_.getSpeedInfos().getSpeed(); }
    /// Sets the speed of the physics and of everything in the slow-motion list.
    void setTimeScale(float timeScale) override;
    /// Takes whatever `SlowMotionList` takes, for as long as that lives.
    template <class Object>
    void addToSlowMotionList(Object* object) {
        slowMotion_.add(object);
    }
    /// Leaves the object at the speed that it has.
    template <class Object>
    void removeFromSlowMotionList(const Object* object) {
        slowMotion_.remove(object);
    }

    /// A star was collected; one beyond the third does not count.
    void increaseBonusScore();
    /// The animal has found its food or met lava, so no bird can be sent for it any more.
    void onAnimalOutOfPlay(const Matcher& animal);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float frameTime) override;
    /// Unlike a node's, these reach everything below the scene, keyframe animations included.
    void pause() override;
    void resume() override;
    /// Holds, or lets go on, everything below the scene and its level animations, but neither
    /// the scene's own clock nor the camera.
    void pauseAnimations();
    void resumeAnimations();

    void onTouchesBegan(const Touches& touches, engine::Event* event) override;
    void onTouchesMoved(const Touches& touches, engine::Event* event) override;
    void onTouchesEnded(const Touches& touches, engine::Event* event) override;
    void onTouchesCancelled(const Touches& touches, engine::Event* event) override;

    NodeCreator createNodeObjectForSubclassWithName(const std::string& subclassType,
                                                    const std::string& lhType) override;
    void didBeginContact(const LHContactInfo& contact) override;
    void didEndContact(const LHContactInfo& contact) override;

private:
    void checkTutorials();
    bool initializeInterface();
    void listenToEvents();

    void runStartChain();
    void startTutorials();
    void showTutorialCustomItem() { script_.start(); }

    bool isLevelFailed();
    bool isLevelCompleted() const { return roster_.isAllEaten(); }
    void failLevel();
    void completeLevel();
    void endLevel(Outcome outcome, void (GameScene::*showDialog)());
    void showLevelFailedDialog();
    void showLevelCompleteDialog();

    void onSettingsCallback(CallbackType choice);
    void restart(int restartCount) const;
    static void openWorldMap();

    void onActivatePowerUpItem(const std::string& itemId);
    void onDeactivatePowerUpItem();

    int level_ = 0;
    int restartCount_ = 0;
    GameState state_;
    Outcome outcome_ = Outcome::Playing;

    /// Real seconds, whatever the game speed.
    float playTime_ = 0;
    qo::DynamicValue<float> timeScore_;
    qo::DynamicValue<int> starCount_;

    GameInterface* interface_ = nullptr;
    /// The level as it began, for asking friends for help.
    engine::RefPtr<engine::Image> screenshot_;

    Roster roster_;
    SlowMotionList slowMotion_;
    ContactRules contactRules_{*this};
    TouchRules touchRules_{*this};
    TutorialScript script_{*this};
    Hints hints_{*this};
};
