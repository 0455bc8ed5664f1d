#pragma once

#include "interfaces/world-scene/MapObject.h"

#include <span>

/// The bear or the monkey, somewhere on the map. A tap has it speak one of its tips.
class AnimalSprite : public MapObject {
public:
    /// The scale of every animal's skeleton.
    static constexpr float ScaleRatio = 0.1875F;

    /// What an animal is doing while nobody bothers it.
    struct Pose {
        const char* skeleton;
        const char* skin;
        const char* animation;
    };

    using MapObject::init;
    bool init(const Pose& pose);

    void onEnter() override;

    /// Shows the text in a speech bubble, in place of whichever bubble is on the map.
    void talk(const std::string& text);

protected:
    /// Its name in analytics.
    virtual const char* getAnimalName() const = 0;
    /// At least two, since none comes twice in a row.
    virtual std::span<const char* const> getMessages() const = 0;

private:
    bool bindMembers(layout::MemberBinder members) override;
    void onNodeLoaded() override;
    void onPressed(engine::Touch* touch) override;

    bool isOnBody(const engine::Touch* touch) const;
    const char* drawTip();

    Pose pose_{};
    int lastTip_ = -1;
    engine::WeakPtr<engine::Sprite> placeholder_;
};
