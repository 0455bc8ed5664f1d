/*
 * Builds the tutorial pages, lists them in display order and gathers their flags into one mask. A
 * page's flag links it to a `GameState`: `getTutorialInfos` walks the list and returns the pages
 * whose bits are set. Definition order matters here, because static objects in one source file are
 * initialised from top to bottom: first the records, then the list, then the mask that reads both.
 * Static objects in other source files must not read them during their own initialisation, as that
 * order is not fixed.
 */
#include "components/records/TutorialInfo.h"

#include "components/records/GameState.h"

// The parameters share the members' names; inside the parentheses the parameter is meant. The
// members are const, so they can be set only here, and the strings are moved in to save a copy.
TutorialInfo::TutorialInfo(unsigned long long flag, int level, float x, float y,
                           std::string skeletonFile, std::string atlasFile,
                           std::string animationName, std::string text)
    : flag(flag), level(level), x(x), y(y), skeletonFile(std::move(skeletonFile)),
      atlasFile(std::move(atlasFile)), animationName(std::move(animationName)),
      text(std::move(text)) {}

// A page needs a bit of its own. They start at 17, just above `StarExist`, which is bit 16. If two
// pages shared a bit, setting or removing one would do the same to the other.
const TutorialInfo GameState::Tutorial::BreakWood(1ULL << 17, 1, 0.5F, 0.5F,
                                                  "woodblock/woodblock.json",
                                                  "woodblock/woodblock.atlas", "animation",
                                                  "Touch the wood block to break it");
const TutorialInfo
    GameState::Tutorial::MonkeyEatBanana(1ULL << 18, 1, 0.5F, 0.5F,
                                         "monkey_eating/eatingbanana.json",
                                         "monkey_eating/eatingbanana.atlas", "eating banana",
                                         "This is monkey Pikku, help Pikku roll to eat banana");
// Shares its skeleton and atlas with the banana page; only the animation name selects another
// clip, so a change to those files affects both pages.
const TutorialInfo GameState::Tutorial::MonkeyEatAppleAndPear(
    1ULL << 19, 2, 0.5F, 0.5F, "monkey_eating/eatingbanana.json",
    "monkey_eating/eatingbanana.atlas", "eating pear and apple",
    "The monkeys also eat apple and pear");
const TutorialInfo GameState::Tutorial::BearEat(1ULL << 20, 3, 0.5F, 0.5F,
                                                "beareating/beareating.json",
                                                "beareating/beareating.atlas", "animation",
                                                "These are bears Hollo, They eat honey and salmon");
const TutorialInfo
    GameState::Tutorial::Collect3Star(1ULL << 21, 4, 0.5F, 0.5F, "collect_all_star/skeleton.json",
                                      "collect_all_star/skeleton.atlas", "animation",
                                      "Try to collect all 3 stars to get the highest score");
const TutorialInfo GameState::Tutorial::MovableItem(1ULL << 22, 37, 0.5F, 0.5F,
                                                    "movable_platform/movingwood.json",
                                                    "movable_platform/movingwood.atlas",
                                                    "animation", "Some platforms are moving");
const TutorialInfo
    GameState::Tutorial::SwitchItem(1ULL << 23, 49, 0.38F, 0.5F, "switch_item/switch.json",
                                    "switch_item/switch.atlas", "animation",
                                    "Let the animals touch the switches and see what happens");
// An x of 0.38 places the animation at 38 percent of the page's width instead of the middle.
const TutorialInfo
    GameState::Tutorial::FasterSpinningItem(1ULL << 24, 61, 0.38F, 0.5F,
                                            "speed_circle/speed_circle.json",
                                            "speed_circle/speed_circle.atlas", "animation",
                                            "The circle arrows help the animals roll faster");
// Bit 25 is skipped, so flags cannot be worked out from a position in the list.
const TutorialInfo
    GameState::Tutorial::LavaPlatform(1ULL << 26, 85, 0.5F, 0.38F, "lava_platform/hotstone.json",
                                      "lava_platform/hotstone.atlas", "animation",
                                      "Be careful! The red hot stones will burn the animals!");
const TutorialInfo GameState::Tutorial::IcePlatform(
    1ULL << 27, 97, 0.5F, 0.5F, "iceplatform_tut/iceplatform_tut.json",
    "iceplatform_tut/iceplatform_tut.atlas", "animation",
    "The ice stones will be damaged and broken when something collides");
const TutorialInfo GameState::Tutorial::Rope(1ULL << 28, 109, 0.5F, 0.5F, "rope/rope.json",
                                             "rope/rope.atlas", "animation",
                                             "Break the wood blocks to cut the rope.");
const TutorialInfo GameState::Tutorial::BalloonToBounce(
    1ULL << 29, 121, 0.5F, 0.27F, "balloon_tut/balloon_tut.json", "balloon_tut/balloon_tut.atlas",
    "animation", "The animals can be bounced with the balloon.");
const TutorialInfo GameState::Tutorial::MagicHole(1ULL << 30, 133, 0.5F, 0.42F,
                                                  "magichole/skeleton.json",
                                                  "magichole/skeleton.atlas", "animation",
                                                  "The animals can go through 2 magic holes.");
// The `ULL` matters from here on: a plain `1 << 31` is a negative int, and widening it would set
// bits 32 to 63 as well.
const TutorialInfo
    GameState::Tutorial::PowerUpBird(1ULL << 31, 17, 0.5F, 0.42F, "power-up/bird.json",
                                     "power-up/bird.atlas", "fly_tutorial",
                                     "The birds can help the animals move everywhere.");
const TutorialInfo GameState::Tutorial::PowerUpHammer(1ULL << 32, 6, 0.5F, 0.42F,
                                                      "power-up/breakingstone.json",
                                                      "power-up/breakingstone.atlas",
                                                      "breakingstone_tutorial",
                                                      "The hammers can destroy the stones.");

// A record that is left out here is never returned by `getTutorialInfos`, and its bit is absent
// from `Enabled`. The order counts between pages of one level: on level 1, `BreakWood` comes
// before `MonkeyEatBanana`. The list as a whole is not sorted by level, since the pages for levels
// 17 and 6 follow the one for 133.
const TutorialInfo::References TutorialInfo::List{
    GameState::Tutorial::BreakWood,
    GameState::Tutorial::MonkeyEatBanana,
    GameState::Tutorial::MonkeyEatAppleAndPear,
    GameState::Tutorial::BearEat,
    GameState::Tutorial::Collect3Star,
    GameState::Tutorial::MovableItem,
    GameState::Tutorial::SwitchItem,
    GameState::Tutorial::FasterSpinningItem,
    GameState::Tutorial::LavaPlatform,
    GameState::Tutorial::IcePlatform,
    GameState::Tutorial::Rope,
    GameState::Tutorial::BalloonToBounce,
    GameState::Tutorial::MagicHole,
    GameState::Tutorial::PowerUpBird,
    GameState::Tutorial::PowerUpHammer,
};

// Computed from the list, so a page added there is included without a change here. Bits 17 to 24,
// 26 to 32 and 34 give 0x5FDFE0000. `has(Enabled)` asks for all of these at once;
// `hasAny(Enabled)` asks whether at least one is set.
const GameState::Flags GameState::Tutorial::Enabled = [] {
    Flags mask = Level1;
    for (const TutorialInfo& tutorial : TutorialInfo::List) {
        mask |= tutorial.flag;
    }
    return mask;
}();
