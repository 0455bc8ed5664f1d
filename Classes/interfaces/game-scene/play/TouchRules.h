#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class GameScene;
class LHSprite;
class Matcher;

namespace engine {
class Node;
class Touch;
} // namespace engine

/// What the player's finger does in a level: it breaks wood and bursts bubbles, or, with a power-up
/// switched on, strikes stone or guides the bird. Points are in the game world node's space.
class TouchRules {
public:
    explicit TouchRules(GameScene& scene) : scene_(scene) {}

    /// False when the touches are ignored altogether, because a script is playing by itself.
    bool onTouchesBegan(const std::vector<engine::Touch*>& touches);

    /// The animal that waits for the bird's destination to be touched, if any.
    Matcher* getChosenAnimal() const;

    /// The first sprite with one of the tags whose body holds the point. Inactive animals and foods
    /// are passed over.
    LHSprite* getFirstTouchedSprite(const std::vector<std::string>& tags, engine::Vec2 point) const;

private:
    float getSceneScale() const;
    float getTouchRadius() const;
    void showTouchIndicator(engine::Vec2 point);
    std::vector<engine::Vec2> samplePoints(const std::vector<engine::Vec2>& locations) const;

    /// Under a script only a touch near the hand counts, and it then ends the step.
    bool isScripted() const;
    bool counts(engine::Vec2 point) const;
    void reportCountedTouch() const;

    void chooseAnimal(engine::Vec2 point);
    void chooseDestination(Matcher& animal, engine::Vec2 point);
    void strike(engine::Vec2 point);
    void poke(const std::vector<engine::Vec2>& points);
    bool burstBubbleAt(engine::Vec2 point) const;

    bool isWoodGroup(const LHSprite& wood) const;
    void breakWood(LHSprite& wood, engine::Vec2 point);
    static bool isStoneGroup(const LHSprite& stone);
    /// False when the stone is crumbling already.
    bool breakStone(LHSprite& stone, engine::Vec2 point);

    GameScene& scene_;
    engine::WeakPtr<Matcher> chosenAnimal_;
    std::vector<engine::WeakPtr<engine::Node>> crumbling_;
};
