/*
 * Wraps a Cairo image surface whose lifetime is shared by the copies of a bitmap, so drawing on
 * one copy shows in the others.
 */
#include "picture/Bitmap.h"

#include "core/Files.h"

namespace bake {

Bitmap::Bitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {
    // Cairo reports failure through the surface's status, not a null pointer, and accepts a side
    // of 0, so both are checked.
    if (width < 1 || height < 1 || cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) {
        fail("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height));
    }
}

std::span<const std::uint32_t> Bitmap::pixels() const {
    // Finishes pending drawing before the memory is read directly.
    cairo_surface_flush(surface());
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width()) * height()};
}

Painter Bitmap::paint() {
    return {cairo_create(surface()), cairo_destroy};
}

void Bitmap::stamp(const Bitmap& source, int x, int y, int border) {
    const Painter painter = paint();
    // Replaces the target pixels, alpha included, instead of blending over them.
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(painter.get(), source.surface(), x, y);
    // Without padding, the border would be filled with transparent pixels.
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(painter.get(), x - border, y - border, source.width() + 2 * border,
                    source.height() + 2 * border);
    cairo_fill(painter.get());
}

} // namespace bake
