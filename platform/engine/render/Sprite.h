#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a frame, which it keeps alive, stretched over its content size and anchored at its middle.
/// Without a frame it shows nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    /// Each of these is null when there is no such picture; a missing file or name is logged.
    static Sprite* create(std::string_view fileName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFrameName(std::string_view name);

    Sprite();

    SpriteFrame* frame() const { return frame_; }
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }

    /// Shows the frame and takes its size. With null the sprite stays as it is and the result is
    /// false; the same holds for the three setters below when there is no such picture.
    virtual bool setFrame(SpriteFrame* frame);
    /// A name that the frame cache does not hold is logged.
    bool setFrameNamed(std::string_view name);
    /// Shows the whole texture.
    bool setTexture(Texture* texture);
    /// Shows the whole image, which is loaded when it is not cached.
    bool setImage(std::string_view fileName);

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> frame_;
    BlendFunc blend_;
};

} // namespace engine
