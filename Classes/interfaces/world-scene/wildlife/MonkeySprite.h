#pragma once

#include "interfaces/world-scene/wildlife/AnimalSprite.h"

/// Pikku.
class MonkeySprite : public AnimalSprite {
public:
    static constexpr Pose EatApple{"eat-fruit/eat_fruit", "monkey_apple", "eat_fruit"};
    static constexpr Pose EatBanana{"eat-fruit/eat_fruit", "monkey_banana", "eat_fruit"};
    static constexpr Pose EatPear{"eat-fruit/eat_fruit", "monkey_pear", "eat_fruit"};
    static constexpr Pose Sleep{"sleep/sleep", "monkey", "sleep"};
    static constexpr Pose Speak{"speak/speak", "monkey", "idle"};

    class NearEndWorld;

    static MonkeySprite* create(const Pose& pose) { return engine::create<MonkeySprite>(pose); }

private:
    const char* getAnimalName() const override { return "Monkey"; }
    std::span<const char* const> getMessages() const override;
};

/// The one at the end of the last map, who speaks up when the player pans against the border.
class MonkeySprite::NearEndWorld : public MonkeySprite {
public:
    static NearEndWorld* create();

    void talkMoreLevel() { talk("Hey! More levels are coming soon."); }
};
