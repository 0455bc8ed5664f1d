/*
 * Names the game's achievements as compile-time constants that turn into game-services identifiers
 * only when they are used as strings. A constant holds nothing but its settings key, and the
 * conversion operator looks that key up at the point of use. Code can therefore pass a constant
 * wherever a `const std::string&` is expected, provided the settings can be read by then.
 */
#pragma once

#include <string>

namespace achievement {

/// Reads as the achievement's game-services identifier. That comes from the settings, which cannot
/// be read yet when the constants are made.
struct Id {
    // Implicit on purpose of use: a call such as `unlockAchievement(achievement::hot_girl)`
    // compiles without a cast and does the lookup there and then.
    operator const std::string&() const;

    // A plain pointer keeps `Id` a literal type, which `constexpr` needs. The text must match a
    // key of the settings' achievements exactly, or the conversion throws.
    const char* name;
};

// Members of the series, which `AchievementManager` unlocks as their counters rise.
inline constexpr Id newbie{"newbie"};
// `inline` gives all files that include this header the same object.
inline constexpr Id fan{"fan"};
inline constexpr Id addict{"addict"};
inline constexpr Id wood_breaker{"wood_breaker"};
inline constexpr Id wood_smasher{"wood_smasher"};
inline constexpr Id wood_destroyer{"wood_destroyer"};
inline constexpr Id fruit_taster{"fruit_taster"};
inline constexpr Id fruit_lover{"fruit_lover"};
inline constexpr Id fruit_muncher{"fruit_muncher"};
inline constexpr Id food_taster{"food_taster"};
inline constexpr Id food_lover{"food_lover"};
inline constexpr Id food_muncher{"food_muncher"};
inline constexpr Id i_can_fly{"i_can_fly"};
inline constexpr Id i_am_thor{"i_am_thor"};
inline constexpr Id controller{"controller"};
inline constexpr Id controller_ii{"controller_ii"};
inline constexpr Id roller{"roller"};
inline constexpr Id roller_ii{"roller_ii"};
inline constexpr Id bubble_up{"bubble_up"};
inline constexpr Id bubble_up_ii{"bubble_up_ii"};
inline constexpr Id hot_girl{"hot_girl"};
inline constexpr Id ice_breaker{"ice_breaker"};
inline constexpr Id ice_breaker_ii{"ice_breaker_ii"};
inline constexpr Id jumper{"jumper"};
inline constexpr Id jumper_ii{"jumper_ii"};
inline constexpr Id wizard{"wizard"};
inline constexpr Id wizard_ii{"wizard_ii"};
inline constexpr Id this_is_really_awesome{"this_is_really_awesome"};
inline constexpr Id life_saver{"life_saver"};
inline constexpr Id life_santa{"life_santa"};
inline constexpr Id this_was_just_a_teaser{"this_was_just_a_teaser"};
inline constexpr Id trailer_junkie{"trailer_junkie"};
inline constexpr Id whos_got_the_popcorn{"whos_got_the_popcorn"};
inline constexpr Id i_like_gift{"i_like_gift"};
// As a series key this yields the identifier from the settings, not the text "tree_lover", so
// counters and series must both be addressed through the converted value.
inline constexpr Id tree_lover{"tree_lover"};
inline constexpr Id animal_lover{"animal_lover"};
inline constexpr Id mail_lover{"mail_lover"};
inline constexpr Id water_lover{"water_lover"};

// Unlocked by the screen where they are earned.
inline constexpr Id gate_unlock{"gate_unlock"};
// A misspelt key still compiles and fails only when the constant is first converted.
inline constexpr Id gate_unlock_ii{"gate_unlock_ii"};
inline constexpr Id gate_unlock_iii{"gate_unlock_iii"};
inline constexpr Id gate_unlock_iv{"gate_unlock_iv"};
inline constexpr Id spring_stars{"spring_stars"};
inline constexpr Id autumn_stars{"autumn_stars"};
inline constexpr Id winter_stars{"winter_stars"};
inline constexpr Id summer_stars{"summer_stars"};
inline constexpr Id star_collector{"star_collector"};
inline constexpr Id star_master{"star_master"};
inline constexpr Id star_king{"star_king"};
inline constexpr Id star_lord{"star_lord"};
inline constexpr Id what_a_share{"what_a_share"};
inline constexpr Id social_network{"social_network"};
inline constexpr Id millionaire{"millionaire"};
inline constexpr Id billionaire{"billionaire"};

} // namespace achievement
