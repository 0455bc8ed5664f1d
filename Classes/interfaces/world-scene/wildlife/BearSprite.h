/*
 * Names the skeleton, skin and resting animation for each thing the bear can be doing; create
 * passes the chosen set on to AnimalSprite::init.
 */
#pragma once

#include "interfaces/world-scene/wildlife/AnimalSprite.h"

/// Hollo.
class BearSprite : public AnimalSprite {
public:
    static constexpr Pose EatHoney{"eat-fruit/eat_fruit", "bear_honey", "eat_fruit"};
    static constexpr Pose Sleep{"sleep/sleep", "bear", "sleep"};
    // Here the resting loop is "idle", so the mouth moves only for the greeting and the tips.
    static constexpr Pose Speak{"speak/speak", "bear", "idle"};
    static constexpr Pose Water{"bear-water/bear-water", "bear-fish", "Eat"};

    static BearSprite* create(const Pose& pose) { return engine::create<BearSprite>(pose); }

private:
    const char* getAnimalName() const override { return "Bear"; }
    std::span<const char* const> getMessages() const override;
};
