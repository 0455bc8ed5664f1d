/*
 * Sorts the contacts between tagged sprites and carries out what they mean in play.
 * `didBeginContact` tests the tags in a fixed order and passes the pair to one rule, which changes
 * the animal, the item and the scene. While an animal is inactive, its contacts with bubbles, keys
 * and spinners are stored in `kept_`; `didEndContact` takes them out again if they end, and
 * `onDoneFlying` replays those that are left once a bird has set the animal down.
 */
#include "interfaces/game-scene/play/ContactRules.h"

#include "animation/LHAnimation.h"
#include "common/Skeletons.h"
#include "components/AudioManager.h"
#include "engine/core/Log.h"
#include "interfaces/game-scene/GameUtils.h"
#include "interfaces/game-scene/objects/Matcher.h"
#include "interfaces/game-scene/objects/Platform.h"
#include "interfaces/game-scene/play/Effects.h"
#include "interfaces/game-scene/play/LevelTags.h"
#include "interfaces/game-scene/play/Surfaces.h"
#include "interfaces/game-scene/scenes/GameScene.h"
#include "nodes/LHAsset.h"
#include "physics/LHContactInfo.h"
#include "properties/LHUserProperties.h"
#include "scene/LHGameWorldNode.h"
#include "services/AchievementManager.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using engine::Node;
using engine::RefPtr;

namespace {

constexpr float MinBalloonImpulse = 0.05F;

/// The sprites of a contact, held while a rule takes them out of the level.
struct Pair {
    RefPtr<LHSprite> first;
    RefPtr<LHSprite> second;

    /// Whether either carries the tag. That one is then `first`; of two, the former `second`.
    bool leadWith(std::string_view tag) {
        // When neither sprite carries the tag the pair stays as it was, so several tests can be
        // chained on it.
        if (second->containsTag(tag)) {
            std::swap(first, second);
        }
        return first->containsTag(tag);
    }
};

std::optional<Pair> spritesOf(const LHContactInfo& contact) {
    Pair pair{dynamic_cast<LHSprite*>(contact.nodeA), dynamic_cast<LHSprite*>(contact.nodeB)};
    // A contact with any other kind of node yields nothing, and both callers then ignore it.
    if (!pair.first || !pair.second) {
        return std::nullopt;
    }
    ENGINE_ASSERT(!pair.first->getTags().empty());
    ENGINE_ASSERT(!pair.second->getTags().empty());
    return pair;
}

Matcher* asMatcher(LHSprite* sprite) {
    auto* matcher = dynamic_cast<Matcher*>(sprite);
    ENGINE_ASSERT(matcher);
    return matcher;
}

bool isSolid(LHSprite& sprite) {
    const b2Body* body = sprite.getBody();
    // A carried animal is a sensor and so not solid here: it passes over ice and balloons without
    // setting them off. A sprite without a body or fixture is not solid either.
    return body && body->GetFixtureList() && !body->GetFixtureList()->IsSensor();
}

void play(const SfxInfo& effect) {
    AudioManager::getInstance()->playSfx(effect);
}

/// Plays the object's first animation, or else sets it turning.
void switchOn(Node& object) {
    auto* animated = dynamic_cast<LHNodeAnimationProtocol*>(&object);
    const LHNodeProtocol* levelNode = LHNodeProtocol::LHGetNodeProtocol(&object);
    if (!ENGINE_ASSERT(animated && levelNode)) {
        return;
    }
    if (!animated->getAnimations().empty()) {
        LHAnimation& animation = *animated->getAnimations().front();
        animation.restart();
        animation.setActive(true);
    } else if (auto* wheel = levelNode->getUserPropertyAs<LHWheelInfo>(); ENGINE_ASSERT(wheel)) {
        // Setting the flag is enough, since the wheel reads it in each update.
        wheel->spin = true;
    }
}

void startPlatform(const LHKeyForPlatformInfo* info) {
    auto* platform = info ? dynamic_cast<Platform*>(info->getPlatform()) : nullptr;
    if (!ENGINE_ASSERT(platform)) {
        return;
    }
    // The key gives only an offset, so both markers are made here: a platform at (100, 50) with an
    // offset of (80, 0) gets them at (100, 50) and (180, 50). They must be its siblings, because
    // it compares their positions with its own, and the parent keeps them alive, as the platform
    // holds them weakly.
    const auto addMarker = [platform](engine::Vec2 offset) {
        Node* marker = Node::create();
        marker->setPosition(platform->position() + offset);
        platform->parent()->addChild(marker);
        return marker;
    };
    platform->setInfo(addMarker({}), addMarker({info->deltaX, info->deltaY}),
                      Platform::legsFromLoop(info->loop), info->duration);
}

std::array<std::uintptr_t, 3> identityOf(const Matcher& animal, const LHSprite& item,
                                         const b2Contact* contact) {
    // The addresses still identify an entry after its weak pointers have emptied, and they let
    // `forget` look it up without any pointers. The contact is included because two sprites can
    // touch through several pairs of fixtures at once, and each of these ends by itself.
    return {reinterpret_cast<std::uintptr_t>(&animal), reinterpret_cast<std::uintptr_t>(&item),
            reinterpret_cast<std::uintptr_t>(contact)};
}

void countMeal(const std::string& meal) {
    if (meal == "bear-fish" || meal == "bear-honey") {
        achievement::count(achievement::food_taster);
    } else if (meal == "monkey-apple" || meal == "monkey-banana" || meal == "monkey-pear") {
        achievement::count(achievement::fruit_taster);
    }
}

} // namespace

void ContactRules::didBeginContact(const LHContactInfo& contact) {
    std::optional<Pair> pair = spritesOf(contact);
    if (!pair) {
        return;
    }
    // The first tag found on either sprite decides. An animal that lands on ice or a balloon
    // therefore comes under that rule and does not reach `animalCollision`.
    if (pair->leadWith(tags::Ice)) {
        if (isSolid(*pair->second)) {
            icePlatformCollision(*pair->first);
        }
    } else if (pair->leadWith(tags::Balloon)) {
        if (isSolid(*pair->second)) {
            balloonCollision(*pair->first, contact.impulse);
        }
    } else if (pair->leadWith(tags::Animal)) {
        if (Matcher* animal = asMatcher(pair->first)) {
            animalCollision(*animal, *pair->second, contact.contact);
        }
    }
}

void ContactRules::didEndContact(const LHContactInfo& contact) {
    std::optional<Pair> pair = spritesOf(contact);
    Matcher* animal = pair && pair->leadWith(tags::Animal) ? asMatcher(pair->first) : nullptr;
    if (!animal) {
        return;
    }
    LHSprite& other = *pair->second;
    // A contact that began while the animal was still active was not kept, and forgetting it
    // changes nothing.
    if (!animal->isActive()) {
        if (const std::optional<Kept> kind = keptKindOf(other)) {
            forget(*kind, *animal, other, contact.contact);
        }
    } else if (other.containsTag(tags::Bubble)) {
        animalEndBubbleCollision(*animal, other);
    }
}

void ContactRules::onDoneFlying(Matcher& animal) {
    // The rules take items out of the level, so the animal's contacts leave the sets first.
    std::array<std::vector<engine::WeakPtr<LHSprite>>, KeptKinds> landedOn;
    for (std::size_t kind = 0; kind < KeptKinds; ++kind) {
        std::erase_if(kept_[kind], [&](const KeptContact& kept) {
            if (kept.animal != &animal) {
                return false;
            }
            landedOn[kind].push_back(kept.item);
            return true;
        });
    }
    // The replay goes kind by kind in the order of the enum, not in the order in which the
    // contacts began.
    for (std::size_t kind = 0; kind < KeptKinds; ++kind) {
        for (const auto& kept : landedOn[kind]) {
            const RefPtr<LHSprite> item = kept.get();
            // An item touched through two contacts is listed twice. The first replay takes a key
            // or a spinner out of the level, so this test skips the second; a bubble stays and is
            // queued twice, to match its two ends.
            if (item && item->isRunning()) {
                replay(static_cast<Kept>(kind), animal, *item);
            }
        }
    }
}

std::size_t ContactRules::keptContactCount() const {
    // Entries whose sprites have gone are counted too until something clears them, such as the
    // next `keep` of their kind.
    std::size_t count = 0;
    for (const KeptSet& kept : kept_) {
        count += kept.size();
    }
    return count;
}

std::optional<ContactRules::Kept> ContactRules::keptKindOf(const LHSprite& item) {
    if (item.containsTag(tags::Bubble)) {
        return KeptBubbles;
    }
    if (item.containsTag(tags::Key)) {
        return KeptKeys;
    }
    if (item.containsTag(tags::Spinner)) {
        return KeptSpinners;
    }
    // Food, lava and holes are of no kept kind, so what a carried animal touches of them is not
    // replayed.
    return std::nullopt;
}

void ContactRules::animalCollision(Matcher& animal, LHSprite& other, const b2Contact* contact) {
    // Tested before `isActive`, so a star is collected by a carried animal too.
    if (other.containsTag(tags::Star)) {
        animalStarCollision(other);
    } else if (animal.isActive()) {
        activeAnimalCollision(animal, other);
    } else if (const std::optional<Kept> kind = keptKindOf(other)) {
        keep(*kind, animal, other, contact);
    }
}

void ContactRules::keep(Kept kind, Matcher& animal, LHSprite& item, const b2Contact* contact) {
    KeptSet& kept = kept_[kind];
    // What has left the level goes, so that nothing made later at its address is taken for it.
    std::erase_if(kept, [](const KeptContact& entry) { return !entry.animal || !entry.item; });
    kept.insert({&animal, &item, identityOf(animal, item, contact)});
}

void ContactRules::forget(Kept kind, const Matcher& animal, const LHSprite& item,
                          const b2Contact* contact) {
    kept_[kind].erase({{}, {}, identityOf(animal, item, contact)});
}

void ContactRules::replay(Kept kind, Matcher& animal, LHSprite& item) {
    switch (kind) {
    case KeptKeys:
        animalKeyCollision(item);
        break;
    case KeptSpinners:
        animalSpinnerCollision(animal, item);
        break;
    case KeptBubbles:
        animalBeginBubbleCollision(animal, item);
        break;
    // This is the number of kinds and not a kind itself; it sizes the arrays and is listed only to
    // complete the switch.
    case KeptKinds:
        break;
    }
}

void ContactRules::activeAnimalCollision(Matcher& animal, LHSprite& other) {
    if (other.containsTag(tags::Food)) {
        if (Matcher* food = asMatcher(&other)) {
            animalFoodCollision(animal, *food);
        }
    } else if (other.containsTag(tags::Bubble)) {
        animalBeginBubbleCollision(animal, other);
    } else if (other.containsTag(tags::Lava)) {
        animalLavaCollision(animal);
    } else if (other.containsTag(tags::Key)) {
        animalKeyCollision(other);
    } else if (other.containsTag(tags::Spinner)) {
        animalSpinnerCollision(animal, other);
    } else if (other.containsTag(tags::Hole) && !animal.isInHole()) {
        // The move puts the animal on the partner hole, whose contact would send it back.
        // `isInHole` holds that off, and `touchHole` asserts that it is false.
        animalHoleCollision(animal, other);
    }
}

void ContactRules::icePlatformCollision(LHSprite& ice) {
    // The new list replaces the `Ice` tag, so a further contact with this sprite no longer counts
    // as one with whole ice.
    ice.setTags({tags::BrokenIce});
    surfaces::breakIce(scene_, ice);
}

void ContactRules::balloonCollision(LHSprite& segment, float impulse) {
    // A segment is only a part, and its parent is the balloon that bounces. An impulse of 0.04 is
    // too weak and never reaches `bounceBalloon`; sound and achievement follow only when that
    // reports a bounce.
    if (impulse >= MinBalloonImpulse && surfaces::bounceBalloon(scene_, *segment.parent())) {
        play(SfxInfo::Balloon);
        achievement::count(achievement::jumper);
    }
}

void ContactRules::animalStarCollision(LHSprite& star) {
    scene_.increaseBonusScore();
    // The burst needs the star's place and scale in the world, so both are read before the star is
    // removed.
    const Node& world = *scene_.getGameWorldNode();
    effects::burst(scene_, "star-sparkle.plist", GameUtils::positionIn(world, star),
                   GameUtils::parentScaleIn(world, star));
    star.removeFromParent();
}

void ContactRules::animalFoodCollision(Matcher& animal, Matcher& food) {
    if (food.name() == "honey") {
        // Any animal scares the bees away.
        food.removeAllChildren();
    }
    if (animal.getMatcherType() != food.getMatcherType()) {
        return;
    }
    play(SfxInfo::AnimalTouchFood);
    // A bear and a fish give "bear-fish". The same string picks the skin of the eating skeleton,
    // so a new pair needs a skin of that name.
    const std::string meal = animal.name() + "-" + food.name();
    countMeal(meal);

    Node& place = *animal.parent();
    auto* eating = skeletons::create("touching-food/monkey-bear");
    eating->setSkin(meal);
    eating->setPosition(animal.position());
    // Both positions are in the space of the animal's parent: with the animal at 100 and the food
    // at 120, the skeleton is flipped.
    eating->setFlippedX(GameUtils::positionIn(place, food).x > animal.position().x);
    place.addChild(eating, animal.localZ());

    Roster& roster = scene_.getRoster();
    // The meal outlasts its two sprites: they leave the level right away, and `endMeal` is called
    // only when the "Eat" animation has finished.
    roster.beginMeal(&animal, &food);
    effects::playOnce(scene_, eating, "Eat", [&roster] { roster.endMeal(); });
    scene_.onAnimalOutOfPlay(animal);
    // Whatever needs the animal's place in the level comes before this. The caller's `Pair` keeps
    // both sprites alive until the rule returns.
    animal.match();
    food.match();
}

void ContactRules::animalBeginBubbleCollision(Matcher& animal, LHSprite& bubble) {
    // Unlike a key or a spinner, the bubble is not removed here. The animal takes it in a later
    // physics step, if it is still there.
    animal.touchBubble(&bubble);
    achievement::count(achievement::bubble_up);
}

void ContactRules::animalEndBubbleCollision(Matcher& animal, LHSprite& bubble) {
    animal.missBubble(&bubble);
}

void ContactRules::animalLavaCollision(Matcher& animal) {
    play(SfxInfo::AnimalBurn);
    // This makes the animal inactive, so further contacts with lava do not get here and a burn is
    // counted once.
    animal.touchLava();
    scene_.onAnimalOutOfPlay(animal);
    achievement::count(achievement::hot_girl);
}

void ContactRules::animalKeyCollision(LHSprite& key) {
    play(SfxInfo::AnimalTouchItem);
    // A key switches up to two objects, either of which may be null, or else it starts a platform.
    if (const auto* info = key.getUserPropertyAs<LHKeyInfo>()) {
        for (Node* object : {info->getObject1(), info->getObject2()}) {
            if (object) {
                switchOn(*object);
            }
        }
    } else {
        startPlatform(key.getUserPropertyAs<LHKeyForPlatformInfo>());
    }
    key.removeFromParent();
    achievement::count(achievement::controller);
}

void ContactRules::animalSpinnerCollision(Matcher& animal, LHSprite& spinner) {
    // The animal copies the duration and the impulse, so the spinner can go straight away.
    animal.applySpinner(spinner.getUserPropertyAs<LHSpinnerInfo>());
    spinner.removeFromParent();
    play(SfxInfo::AnimalTouchItem);
    achievement::count(achievement::roller);
}

void ContactRules::animalHoleCollision(Matcher& animal, LHSprite& hole) {
    play(SfxInfo::MagicHole);
    // The data about the partner belongs to the asset around the sprite. If the parent is no
    // `LHAsset`, null is passed, and `touchHole` asserts and leaves the animal where it is.
    animal.touchHole(dynamic_cast<LHAsset*>(hole.parent()));
    achievement::count(achievement::wizard);
}
