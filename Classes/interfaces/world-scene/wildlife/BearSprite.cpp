/*
 * Supplies the tips from which AnimalSprite draws one at each tap.
 */
#include "interfaces/world-scene/wildlife/BearSprite.h"

std::span<const char* const> BearSprite::getMessages() const {
    // The span only points at the array, so the array has to be static to outlive the call.
    static constexpr std::array Tips{
        "Grm, Grmm, Grmmm! Monkey Pikku, there are many secret items in the trees. Tap on them to "
        "get.",
        "Grm, Grmm, Grmmm! Monkey Pikku, let invite your friends to request their help.",
        "Grm, Grmm, Grmmm! Monkey Pikku, try to get many stars to unlock the gates.",
        "Grm, Grmm, Grmmm! Monkey Pikku, let check the mailbox everyday, something is new for you.",
        "Grm, Grmm, Grmmm! Monkey Pikku, let tap me! I will tell you many tips.",
    };
    return Tips;
}
