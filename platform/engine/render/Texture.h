#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A picture on the graphics device, always with premultiplied alpha. Without a device (see `Gpu`)
/// it only knows its size. Engine thread only.
class Texture : public Ref {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    /// Linear and clamped. Null when the bitmap's size is zero or too large.
    static Texture* create(Bitmap bitmap);

    /// The bitmap must be premultiplied and of a valid size, which `create` sees to.
    explicit Texture(const Bitmap& bitmap);
    ~Texture() override;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Size pixelSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// In points: the pixels divided by the director's content scale.
    Size contentSize() const;

    /// Opaque textures are drawn without blending.
    bool isOpaque() const { return opaque_; }

    /// Both affect every user of the texture.
    void setFilter(Filter filter);
    void setWrap(Wrap wrap);

    /// Replaces the pixels under the patch, whose top left corner is put at (x, y).
    void update(int x, int y, Bitmap patch);

    /// The OpenGL name; 0 without a device.
    unsigned name() const { return name_; }

private:
    void setParameters(unsigned first, unsigned second, int value);

    unsigned name_ = 0;
    int width_;
    int height_;
    bool opaque_;
};

} // namespace engine
