/*
 * Turns each batch of touches into one kind of action, chosen by the flags in the game state.
 * Without a power-up, all touches are tested for wood and bubbles. With one, only the first touch
 * is used: it strikes stone, picks an animal for the bird or, once one is picked, sends the bird
 * off. Under a tutorial script, touches on wood, stone and animals for the bird must also be near
 * the hand, and a successful one dispatches the event that ends the step.
 */
#include "interfaces/game-scene/play/TouchRules.h"

#include "common/Skeletons.h"
#include "components/AudioManager.h"
#include "components/GameEvents.h"
#include "components/store/StoreItems.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "interfaces/game-scene/GameUtils.h"
#include "interfaces/game-scene/objects/Bird.h"
#include "interfaces/game-scene/objects/Matcher.h"
#include "interfaces/game-scene/play/Effects.h"
#include "interfaces/game-scene/play/LevelTags.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "nodes/LHAsset.h"
#include "properties/LHUserPropertyProtocol.h"
#include "scene/LHGameWorldNode.h"
#include "services/AchievementManager.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

using engine::Node;
using engine::Vec2;
using PowerUp = GameState::UsingPowerUpItem;
namespace actions = engine::actions;

namespace {

constexpr float TouchRadius = 10;
/// A finger is tested at these points of its rim.
constexpr Vec2 Rim[] = {{1, 0},  {0.71F, 0.71F},   {0, 1},  {-0.71F, 0.71F},
                        {-1, 0}, {-0.71F, -0.71F}, {0, -1}, {0.71F, -0.71F}};
/// How near to the script's hand a touch must be.
constexpr float ScriptTolerance = 15;

constexpr float IndicatorScale = 2;
constexpr float IndicatorFadeInTime = 0.1F;
constexpr float IndicatorFadeOutTime = 0.75F;

constexpr float WoodHintDelay = 0.5F;
constexpr float HammerScale = 0.2F;
constexpr float StoneCrumbleTime = 0.8F;

// A sprite without a body holds no point. The point is in the physics world's metres, not in node
// units.
bool holds(const b2Body* body, b2Vec2 point) {
    for (const b2Fixture* fixture = body ? body->GetFixtureList() : nullptr; fixture;
         fixture = fixture->GetNext()) {
        if (fixture->TestPoint(point)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool TouchRules::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    std::vector<Vec2> locations;
    for (const engine::Touch* touch : touches) {
        locations.push_back(scene_.getGameWorldNode()->toNodeSpace(touch->location()));
        // The ring appears even for touches that are then ignored.
        showTouchIndicator(locations.back());
    }
    const GameState& state = scene_.getState();
    if (locations.empty() || state.has(GameState::TutorialCustom::Processing)) {
        return false;
    }

    // An active power-up without the Bird flag is taken for the hammer. If the chosen animal has
    // died in the meantime, its pointer is null and the next touch chooses again.
    if (!state.hasAny(PowerUp::Activated)) {
        poke(samplePoints(locations));
    } else if (!state.has(PowerUp::Bird)) {
        strike(locations.front());
    } else if (Matcher* animal = getChosenAnimal()) {
        chooseDestination(*animal, locations.front());
    } else {
        chooseAnimal(locations.front());
    }
    return true;
}

Matcher* TouchRules::getChosenAnimal() const {
    // `chosenAnimal_` is not cleared after use, so the flags decide whether it still means
    // anything.
    const bool choosing = scene_.getState().has(PowerUp::Bird | PowerUp::SelectTarget);
    return choosing ? chosenAnimal_.get() : nullptr;
}

LHSprite* TouchRules::getFirstTouchedSprite(const std::vector<std::string>& tags,
                                            Vec2 point) const {
    for (Node* node : scene_.getChildrenWithTags(tags, true)) {
        const auto* matcher = dynamic_cast<Matcher*>(node);
        if ((matcher && !matcher->isActive()) ||
            !ENGINE_ASSERT(LHNodeProtocol::LHGetNodeProtocol(node))) {
            continue;
        }
        auto* sprite = dynamic_cast<LHSprite*>(node);
        if (sprite && holds(sprite->getBody(), scene_.metersFromPoint(point))) {
            return sprite;
        }
    }
    return nullptr;
}

float TouchRules::getSceneScale() const {
    const LHUserPropertyProtocol* property = scene_.getGameWorldNode()->getUserProperty();
    // A level without the property, or without a number in it, has scale 1. At 1.5 the touch
    // radius is 15 and the ring's scale 3.
    return property ? property->firstNumber().value_or(1) : 1;
}

float TouchRules::getTouchRadius() const {
    return TouchRadius * getSceneScale();
}

void TouchRules::showTouchIndicator(Vec2 point) {
    auto* ring = engine::Sprite::createWithFrameName("touch-indicator.png");
    if (!ring) {
        return;
    }
    ring->setPosition(point);
    // It starts out transparent so that the fade-in has something to do.
    ring->setOpacity(0);
    ring->setScale(IndicatorScale * getSceneScale());
    scene_.getGameWorldNode()->addChild(ring, effects::FrontZ);
    ring->runAction(
        actions::sequence({actions::fadeIn(IndicatorFadeInTime),
                           actions::fadeOut(IndicatorFadeOutTime), actions::removeSelf()}));
}

std::vector<Vec2> TouchRules::samplePoints(const std::vector<Vec2>& locations) const {
    // A script measures the distance to its hand, and a rim point, already 10 away from the finger
    // at scale 1, would use up most of the tolerance of 15.
    if (isScripted()) {
        return locations;
    }
    std::vector<Vec2> points;
    for (const Vec2 location : locations) {
        for (const Vec2 direction : Rim) {
            // At scale 1 a touch at (100, 50) is tested at (110, 50), (107.1, 57.1) and so on
            // around the rim.
            points.push_back(location + direction * getTouchRadius());
        }
    }
    return points;
}

bool TouchRules::isScripted() const {
    return scene_.getState().has(GameState::TutorialCustom::Enabled);
}

bool TouchRules::counts(Vec2 point) const {
    if (!isScripted()) {
        return true;
    }
    const std::optional<Vec2> hand = scene_.getTutorialHandPoint();
    // While the script shows no hand to touch, no point counts.
    return hand && hand->distanceTo(point) < ScriptTolerance;
}

void TouchRules::reportCountedTouch() const {
    if (isScripted()) {
        event::TutorialCustomStepDone.dispatch();
    }
}

void TouchRules::chooseAnimal(Vec2 point) {
    auto* animal = dynamic_cast<Matcher*>(getFirstTouchedSprite({tags::Animal}, point));
    // An animal that already has a bird is refused, so a second bird cannot replace the first.
    if (!animal || animal->getAssociatedBird() || !counts(point)) {
        return;
    }
    chosenAnimal_ = animal;
    // From here the next touch is a destination. The item is not paid for until that touch comes.
    scene_.getState().add(PowerUp::SelectTarget);

    Bird* bird = Bird::create(animal);
    bird->setScale(GameUtils::parentScaleIn(*scene_.getGameWorldNode(), *animal));
    animal->setAssociatedBird(bird);
    scene_.addToSlowMotionList(bird);
    scene_.getGameWorldNode()->addChild(bird, effects::FrontZ);
    reportCountedTouch();
}

void TouchRules::chooseDestination(Matcher& animal, Vec2 point) {
    if (!counts(point)) {
        return;
    }
    // The bird is there because `chooseAnimal` attached it before setting the flag that leads
    // here.
    animal.getAssociatedBird()->setDestination(point);
    Item::Bird -= 1;
    achievement::count(achievement::i_can_fly);
    // Without the flag, switching off does not send the bird away.
    scene_.getState().remove(PowerUp::Bird);
    event::DeactivatePowerUpItem.dispatch();
    reportCountedTouch();
}

void TouchRules::strike(Vec2 point) {
    LHSprite* stone = getFirstTouchedSprite({tags::Stone}, point);
    // `breakStone` comes last because it has effects; a touch that does not count must not reach
    // it.
    if (!stone || !counts(point) || !breakStone(*stone, point)) {
        return;
    }
    event::DeactivatePowerUpItem.dispatch();
    Item::Hammer -= 1;
    achievement::count(achievement::i_am_thor);
    reportCountedTouch();
}

void TouchRules::poke(const std::vector<Vec2>& points) {
    bool brokeWood = false;
    bool burstBubble = false;
    for (const Vec2 point : points) {
        LHSprite* wood = getFirstTouchedSprite({tags::Wood}, point);
        // Once one piece has counted, the other pieces under the same touches break without being
        // near the hand themselves.
        if (wood && (brokeWood || counts(point))) {
            breakWood(*wood, point);
            AudioManager::getInstance()->playSfx(SfxInfo::BreakWood);
            brokeWood = true;
        }
        // Every point is tried, even after a hit, so several bubbles can burst at once. Bubbles do
        // not end a script's step.
        burstBubble |= burstBubbleAt(point);
    }
    // However many pieces broke, the step is reported once; reporting each would skip steps.
    if (brokeWood) {
        reportCountedTouch();
    } else if (!burstBubble) {
        AudioManager::getInstance()->playSfx(SfxInfo::Wrong);
    }
}

bool TouchRules::burstBubbleAt(Vec2 point) const {
    auto* animal = dynamic_cast<Matcher*>(getFirstTouchedSprite({tags::Animal}, point));
    if (!animal || !animal->hasBubble()) {
        return false;
    }
    animal->burstBubble();
    AudioManager::getInstance()->playSfx(SfxInfo::BurstBubble);
    return true;
}

bool TouchRules::isWoodGroup(const LHSprite& wood) const {
    const auto isWood = [](Node* sibling) {
        const LHNodeProtocol* levelNode = LHNodeProtocol::LHGetNodeProtocol(sibling);
        return ENGINE_ASSERT(levelNode) && levelNode->containsTag(tags::Wood);
    };
    // A parent other than the world breaks as a whole, but only if all its children are wood. In a
    // mixed group just the touched piece goes.
    return wood.parent() != scene_.getGameWorldNode() &&
           std::ranges::all_of(wood.parent()->children(), isWood);
}

void TouchRules::breakWood(LHSprite& wood, Vec2 point) {
    Node& broken = isWoodGroup(wood) ? *wood.parent() : wood;
    // The burst needs the node's scale, so it comes before the removal, after which the node may
    // no longer exist.
    effects::burst(scene_, "wood-break.plist", point, GameUtils::smallerScale(broken));
    broken.removeFromParent();
    event::WoodBreak.dispatch(WoodHintDelay);
    achievement::count(achievement::wood_breaker);
}

// Unlike wood, a stone's group is known by the type of its parent alone.
bool TouchRules::isStoneGroup(const LHSprite& stone) {
    return dynamic_cast<const LHAsset*>(stone.parent()) != nullptr;
}

bool TouchRules::breakStone(LHSprite& stone, Vec2 point) {
    Node* broken = isStoneGroup(stone) ? stone.parent() : &stone;
    // A struck stone stays in the level for 0.8 seconds and could be hit again, which would cost a
    // second hammer. Stones of one group share the parent recorded here, so striking a neighbour
    // is refused too.
    if (std::ranges::count(crumbling_, broken, &engine::WeakPtr<Node>::get) > 0) {
        return false;
    }
    crumbling_.emplace_back(broken);

    // The hammer follows the size of what it breaks: a scale of 0.5 gives 0.1.
    auto* hammer =
        skeletons::create("power-up/breakingstone", GameUtils::smallerScale(*broken) * HammerScale);
    hammer->setPosition(point);
    scene_.getGameWorldNode()->addChild(hammer, effects::FrontZ);
    effects::playOnce(scene_, hammer, "breakingstone");
    effects::run(scene_, *broken, {actions::delay(StoneCrumbleTime), actions::removeSelf()});
    return true;
}
