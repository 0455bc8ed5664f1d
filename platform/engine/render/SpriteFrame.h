#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, which it keeps alive. It never changes.
class SpriteFrame : public Ref {
public:
    /// `pixels` is measured from the texture's top left corner. At a `detail` of 2 it takes twice
    /// the usual pixels to make a point. Null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& pixels, int detail = 1);

    /// The whole texture.
    static SpriteFrame* create(Texture* texture);

    SpriteFrame(Texture& texture, const Rect& pixels, int detail);

    Texture* texture() const { return texture_.get(); }

    /// In points.
    Size size() const { return size_; }

    /// In texture coordinates.
    const Rect& uv() const { return uv_; }

private:
    RefPtr<Texture> texture_;
    Size size_;
    Rect uv_;
};

} // namespace engine
