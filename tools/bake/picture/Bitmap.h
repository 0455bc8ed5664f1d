#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace bake {

/// The longest side of a texture that every graphics driver we meet accepts.
inline constexpr int LargestTextureSide = 4096;

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied pixels, 0xAARRGGBB, transparent at first. Copies share their pixels.
class Bitmap {
public:
    Bitmap(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }

    /// Row after row, from the top.
    std::span<const std::uint32_t> pixels() const;

    Painter paint();

    /// Copies `source` to (x, y), and repeats its edges `border` pixels outwards.
    void stamp(const Bitmap& source, int x, int y, int border = 0);

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

} // namespace bake
