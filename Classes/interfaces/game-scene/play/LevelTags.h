#pragma once

/// The tags by which a level file gives its nodes their part in the rules.
namespace tags {

constexpr const char* Animal = "ANIMAL";
constexpr const char* Food = "FOOD";
constexpr const char* Star = "STAR";
constexpr const char* Bubble = "BUBBLE";
constexpr const char* Lava = "LAVA";
constexpr const char* Key = "KEY";
constexpr const char* Spinner = "SPINNER";
constexpr const char* Hole = "HOLE";
constexpr const char* Ice = "ICE";
/// Takes the place of `Ice` once the ice has been touched.
constexpr const char* BrokenIce = "ICE-BROKEN";
constexpr const char* Balloon = "BALLOON";
constexpr const char* Wood = "WOOD";
constexpr const char* Stone = "STONE";

/// A backdrop that is stretched to the window.
constexpr const char* Scalable = "SCALABLE";
/// A child that only carries a physics property for its parent's subtree.
constexpr const char* Info = "INFO";

} // namespace tags
