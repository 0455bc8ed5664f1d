#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>

class b2Contact;
class GameScene;
class LHContactInfo;
class LHSprite;
class Matcher;

/// What happens when two bodies of a level meet, by the tags of their sprites. Contacts arrive
/// after the physics step, so a rule may remove nodes; a resting contact arrives again every step.
class ContactRules {
public:
    explicit ContactRules(GameScene& scene) : scene_(scene) {}

    void didBeginContact(const LHContactInfo& contact);
    void didEndContact(const LHContactInfo& contact);

    /// The keys, spinners and bubbles on which the bird has set the animal down take effect.
    void onDoneFlying(Matcher& animal);

    /// How many contacts of inactive animals wait for the animal to land.
    std::size_t keptContactCount() const;

private:
    /// An item that an inactive animal touches: the bird carries it, or it burns.
    struct KeptContact {
        engine::WeakPtr<Matcher> animal;
        engine::WeakPtr<LHSprite> item;
        /// The addresses of the animal, the item and the Box2D contact, which tell contacts apart.
        /// They stay when the pointers above turn null, and are never followed.
        std::array<std::uintptr_t, 3> identity;
    };
    /// By the animal, then the item, then the Box2D contact: a contact that persists over many
    /// steps, and so is delivered on each, is one entry.
    struct contact_cmp {
        bool operator()(const KeptContact& left, const KeptContact& right) const {
            return left.identity < right.identity;
        }
    };
    using KeptSet = std::set<KeptContact, contact_cmp>;
    /// Where a contact waits, by what the item is; also the order in which they take effect.
    enum Kept : std::size_t { KeptKeys, KeptSpinners, KeptBubbles, KeptKinds };

    /// None for an item whose contact has no effect on an inactive animal.
    static std::optional<Kept> keptKindOf(const LHSprite& item);

    void animalCollision(Matcher& animal, LHSprite& other, const b2Contact* contact);
    void activeAnimalCollision(Matcher& animal, LHSprite& other);
    void keep(Kept kind, Matcher& animal, LHSprite& item, const b2Contact* contact);
    void forget(Kept kind, const Matcher& animal, const LHSprite& item, const b2Contact* contact);
    void replay(Kept kind, Matcher& animal, LHSprite& item);

    void icePlatformCollision(LHSprite& ice);
    void balloonCollision(LHSprite& segment, float impulse);
    void animalStarCollision(LHSprite& star);
    void animalFoodCollision(Matcher& animal, Matcher& food);
    void animalBeginBubbleCollision(Matcher& animal, LHSprite& bubble);
    void animalEndBubbleCollision(Matcher& animal, LHSprite& bubble);
    void animalLavaCollision(Matcher& animal);
    void animalKeyCollision(LHSprite& key);
    void animalSpinnerCollision(Matcher& animal, LHSprite& spinner);
    void animalHoleCollision(Matcher& animal, LHSprite& hole);

    GameScene& scene_;
    std::array<KeptSet, KeptKinds> kept_;
};
