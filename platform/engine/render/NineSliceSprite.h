#pragma once

#include "engine/render/Sprite.h"

#include <optional>

namespace engine {

/// A sprite that fills any content size with its corners unchanged and its edges stretched only
/// along their length. When there is no room for the corners, they shrink alike.
class NineSliceSprite : public Sprite {
public:
    /// The widths of the frame's borders, in points.
    struct Insets {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    static NineSliceSprite* create();
    /// Null, with a log line, when there is no such frame.
    static NineSliceSprite* createWithFrameName(std::string_view name);

    /// Until this is called, each border is a third of the frame.
    void setInsets(Insets insets) { insets_ = insets; }

    /// Keeps the content size, once there is one.
    bool setFrame(SpriteFrame* frame) override;

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::optional<Insets> insets_;
};

} // namespace engine
