#pragma once

#include "interfaces/world-scene/MapObject.h"

#include <array>

/// A fruit tree, dressed for its episode. A tap shakes it, and something may fall out.
class TreeSprite : public MapObject {
public:
    struct Kind {
        /// Its name in analytics.
        const char* name;
        const char* skeleton;
        /// A tap plays one of these; the first drops nothing.
        std::array<const char*, 3> shakes;
    };

    static constexpr Kind Apple{
        "Apple tree", "apple_tree/apple_tree", {"no_drop", "apple_drop", "honey_drop"}};
    static constexpr Kind Banana{
        "Banana tree", "banana_tree/banana_tree", {"no_drop", "banana_drop1", "banana_drop2"}};
    static constexpr Kind Pear{
        "Pear tree", "pear_tree/pear_tree", {"no_drop", "honey_drop", "pear_drop"}};

    static TreeSprite* create(const Kind& kind, const Episode& episode);

private:
    void onNodeLoaded() override;
    void onPressed(engine::Touch* touch) override;

    Kind kind_{};
};
