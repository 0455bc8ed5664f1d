#pragma once

#include "engine/core/Ref.h"

#include <vector>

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

private:
    /// An item that an animal touches while it is being carried.
    struct KeptContact {
        engine::WeakPtr<Matcher> animal;
        engine::WeakPtr<LHSprite> item;
        /// Tells apart the contacts of a pair with several fixtures; never followed.
        const b2Contact* identity;
    };

    void animalCollision(Matcher& animal, LHSprite& other, const b2Contact* identity);
    void activeAnimalCollision(Matcher& animal, LHSprite& other);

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
    std::vector<KeptContact> keptContacts_;
};
