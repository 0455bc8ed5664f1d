/*
 * Supplies the monkey's tips, and makes the monkey that also speaks when the TalkMoreLevel event
 * is raised.
 */
#include "interfaces/world-scene/wildlife/MonkeySprite.h"

#include "components/GameEvents.h"

std::span<const char* const> MonkeySprite::getMessages() const {
    // Static, because the returned span refers to the array without owning it.
    static constexpr std::array Tips{
        "Wrak! wraak! wraaak! Bear Hollo, do you know the bright platforms are moveable ones.",
        "Wrak! wraak! wraaak! Bear Hollo, touch the water, that’s interesting.",
        "Wrak! wraak! wraaak! Bear Hollo, everyday has a gift so let collect it.",
        "Wrak! wraak! wraaak! Bear Hollo, let watch video to get more hearts.",
    };
    return Tips;
}

MonkeySprite::NearEndWorld* MonkeySprite::NearEndWorld::create() {
    auto* monkey = engine::create<NearEndWorld>(Speak);
    // The listener is tied to the monkey it captures and is heard only while that monkey is on
    // screen.
    event::TalkMoreLevel.listenWhileOnScreen(monkey, [monkey] { monkey->talkMoreLevel(); });
    return monkey;
}
